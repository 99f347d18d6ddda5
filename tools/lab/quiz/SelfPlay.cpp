/*
 * Plays a game move by move: a chance opening near the centre, then either a careless move or a
 * shallow search at the level of the side to move. The table is shared with the caller, and its
 * match is started anew with the game and after every take-back.
 */
#include "lab/quiz/SelfPlay.h"

#include <utility>

#include "engine/core/Random.h"
#include "lab/core/Positions.h"

using namespace KIVO;
using engine::Random;

namespace lab {
namespace {

constexpr int kWeakestLevel = 2;
constexpr int kStrongestPlayer = 4;
constexpr int kDepth = 2;
constexpr int kMaxNodes = 200;
/// One move in so many is a careless one.
constexpr int kSlipRate = 5;
constexpr int kLongestTakeBack = 3;

/// How far from the centre each of the first stones may lie.
constexpr std::array kOpeningReach{0, 1, 2, 2};

}  // namespace

SelfPlay::SelfPlay(Table& table) : _table(table) {
    for (int& level : _levels) level = Random::between(kWeakestLevel, kStrongestPlayer);
    _table.startMatch();
}

bool SelfPlay::advance() {
    const POS move = chooseMove();
    // Also false when no move was found or the board refuses it.
    return !move.isInvalid() && _board.putDol(move) && !isOver(_board);
}

void SelfPlay::takeBack() {
    _board.undo(Random::between(1, kLongestTakeBack));
    _table.startMatch();
    _slipsNext = true;
}

POS SelfPlay::chooseMove() {
    if (_board.getDolCnt() < std::ssize(kOpeningReach)) return chooseOpeningMove();
    _table.setLevel(_levels[sideOf(_board.getTurn())]);
    // Reading the flag clears it, so a take-back forces a single careless move.
    const bool slips = std::exchange(_slipsNext, false) || Random::below(kSlipRate) == 0;
    return slips ? casualMove(_board) : _table.think(_board, kMaxNodes, kDepth).move();
}

POS SelfPlay::chooseOpeningMove() const {
    // The first stone has a reach of 0 and so aims at the centre itself; the fourth may lie up to
    // 2 away in each direction.
    const int reach = kOpeningReach[_board.getDolCnt()];
    POS move;
    while (!_board.isPlayable(move))
        move = CENTER_POS + POS{Random::between(-reach, reach), Random::between(-reach, reach)};
    return move;
}

}  // namespace lab
