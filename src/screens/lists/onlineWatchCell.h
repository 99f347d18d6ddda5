/*
 * Declares the row of the watch list, which is built once for a width and then filled by row
 * number as often as the list needs it.
 */
#pragma once

#include "board_ai/board/Pos.h"
#include "screens/lists/listRow.h"

class LabelEx;
class spFlag;

/// A running game: its players, black above white, and the button that watches it.
class onlineWatchCell : public listRow {
public:
    static constexpr float HEIGHT = 180;

    static onlineWatchCell* create(float width);
    virtual bool init(float width);

    void resetData(int row);
    // Fills the cell again from the row stored by the last `resetData`, to pick up changed data.
    void refresh() { resetData(getIdx()); }

private:
    using Node::init;

    // The parts of a player's line that change with the game; both are null until `init` has run.
    struct SPlayerLine {
        spFlag* flag = nullptr;
        LabelEx* name = nullptr;
    };

    SPlayerLine addPlayerLine(KIVO::TDOLTYPE colour, float y, engine::Color textColor);
    void showPlayer(const SPlayerLine& line, const std::string& name, int rating,
                    const std::string& country) const;

    LabelEx* _pGameNo = nullptr;
    LabelEx* _pMoveCount = nullptr;
    SPlayerLine _black;
    SPlayerLine _white;
};
