#pragma once

#include <string>

#include "game/data/privateInfo.h"
#include "online/PLAYER_INFO.h"

/// The player's profile in the stored settings. Building it also reads the game manager's save files and
/// registers the products and the sounds.
class _userInfoData {
public:
    _userInfoData();

    void clear();
    void load();
    void save() const;

    /// Applies a language by its code; an empty one means the device's, and one that is not enabled English.
    void selectUserLanguage(const std::string& code, bool saveAfter);
    /// Takes over the identity that the game services report, but keeps the chosen nickname and avatar.
    void receiveGamecenterUserInfo(const PLAYER_INFO& reported);

    bool _bFirstRun = true;
    std::string _strCountry;
    std::string _strLang;
    PLAYER_INFO _player;
    bool _bAdsRemoved = false;
    /// When the running item charge began, in seconds since 1970; 0 for none.
    double _dChargeStart = 0;

private:
    publicInfo _publicInfo;
    privateInfo _privateInfo;
    std::string _strAppliedLang;
};
