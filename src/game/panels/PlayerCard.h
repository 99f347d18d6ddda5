#pragma once

#include <string>

#include "game/panels/panelUser.h"

struct SGIBO_RECORD;
class LabelEx;
class userPicture;

/// What is shown of a player, wherever that is.
struct PlayerCard : panelUser::SPLAYER {
    std::string grade;
    /// Empty for the computer, which shows none.
    std::string rating;
    bool isComputer = false;

    static PlayerCard ofMe();
    static PlayerCard ofOnlineOpponent();
    /// Of a level, or of `GameManager::SELECTED_LEVEL`.
    static PlayerCard ofComputer(int level);
    static PlayerCard ofOpponentIn(const SGIBO_RECORD& record);
    static PlayerCard ofPerson(const panelUser::SPLAYER& person, int rating);

    void showPicture(userPicture* picture) const;
};

/// Shows a name within a width: somewhat smaller if need be, and beyond that cut short.
void showName(LabelEx* label, const std::string& name, float maxWidth);
