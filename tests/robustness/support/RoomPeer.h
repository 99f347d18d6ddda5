#pragma once

#include <string>
#include <vector>

#include "board_ai/board/Pos.h"
#include "online/match/GameMessage.h"
#include "online/room/customMpSvr.h"
#include "robustness/support/Round.h"

/// Another player at the room server. It introduces itself when it is matched, follows the game, agrees to
/// every rematch, and does anything else only when it is told to. It hears through the main thread's queue.
class RoomPeer {
public:
    /// `key` is a rating, or the key of a friend room.
    RoomPeer(unsigned key, Dice& dice);

    bool isMatched() const { return _matched; }
    /// Whether the link has ended, or the opponent has left.
    bool isAlone() const;
    bool hasSeenAStone() const { return !_moves.empty(); }

    /// Lays its stones in rows. On an empty board it tries to open, not knowing its colour.
    void moveIfItsTurn();
    void send(const GameMessage& message);

private:
    void introduceItself();
    void hear(const std::string& text);
    KIVO::POS choosePoint();

    Dice& _dice;
    customMpSvr::Handle _link;
    std::vector<KIVO::POS> _moves;
    bool _matched = false;
    bool _closed = false;
    bool _movedLast = false;
};
