#pragma once

#include "screens/lists/listRow.h"

class panelUser;
class spDol;

/// A stored game: the opponent, the result, the player's colour and the button that replays it.
class recordCell : public listRow {
public:
    static constexpr float HEIGHT = 160;

    static recordCell* create(float width);
    virtual bool init(float width);

    /// Row 0 is the newest game.
    void resetData(int row);
    void refresh() { resetData(getIdx()); }

private:
    using Node::init;

    panelUser* _pPanel = nullptr;
    Node* _pLock = nullptr;
    spDol* _pDol = nullptr;
};
