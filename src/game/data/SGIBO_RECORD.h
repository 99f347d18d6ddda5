#pragma once

#include <string>

#include "ui_toolkit/display/GameResultKind.h"

/// One stored game. The members are named after their keys in the file.
struct SGIBO_RECORD {
    static constexpr int ONLINE_LEVEL = -1;

    bool mb = true;                                        ///< I played black.
    int ail = ONLINE_LEVEL;                                ///< The computer's level.
    std::string oau;                                       ///< The online opponent's picture.
    std::string on;                                        ///< The opponent's name.
    int or_ = 0;                                           ///< The opponent's rating; "or" is a keyword.
    std::string occ;                                       ///< The opponent's country.
    int mr = 0;                                            ///< My rating before this game changed it.
    GAMERESULT::TRESULT ort = GAMERESULT::TRESULT_CANCEL;  ///< My result.
    std::string od;                                        ///< The moves, as a game record string.
    bool lk = false;                                       ///< Locked: never dropped to make room.

    bool isOnline() const { return ail < 0; }
};
