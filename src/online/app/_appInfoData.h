#pragma once

#include <string>

#include "_common/json/JsonFwd.h"
#include "engine/core/Lifetime.h"

/// The values that the game's operators can change without a release, kept in "appinfo.dat" and mirrored from
/// the remote configuration; and the time played, which the advertising waits for.
class _appInfoData {
public:
    _appInfoData();

    /// Reads the file, and starts a fetch of the remote configuration with its values as the defaults.
    void load();
    void save();

    double getPlayTimeSecs();
    /// Pauses nest; the first one saves.
    void pausePlayTime();
    void resumePlayTime();

    std::string _strCurVersion;
    std::string _strMinVersion;
    /// The timed charge: one item in so many seconds up to a maximum, and a gift at the first start.
    unsigned _nChargeSecs = 0;
    unsigned _nChargeMax = 0;
    unsigned _nChargeFirst = 0;
    /// No full-screen advertisement before this many minutes were played.
    unsigned _nFullAdsSkipMinutes = 5;
    /// Requests, and minutes, that must lie between two full-screen advertisements.
    unsigned _nAdsCheckCnt = 5;
    unsigned _nAdsCheckMinutes = 5;
    /// Of the requests that carry the sub-check flag, one in this many counts.
    unsigned _nAdsSubCheckCnt = 4;
    unsigned _nRewardValue = 5;
    bool _bUseReward = true;

private:
    void readJsonData(const JsonValue& data);
    void writeJsonData(JsonWriter& writer) const;
    void startFetch();
    void takeFetchedValues();

    double _dPlayTimeStamp;
    double _dPlayTimeSecs = 0;
    int _nPauseDepth = 0;
    engine::Lifetime _lifetime;
};
