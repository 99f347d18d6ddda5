#pragma once

#include "board_ai/board/kivoBoard.h"
#include "board_ai/threats/ScoreMap.h"

/// A private copy of a board with both sides' score maps, seen from the side to move. The threat analysis
/// works on these, and makes further ones on the stack to try moves out.
class ThreatPosition {
public:
    static constexpr int NO_SCORES = 0;

    explicit ThreatPosition(const kivoBoard& source, int minScore = NO_SCORES) : _board(source) {
        remakeCandidateMapArr(minScore);
    }

    /// Plays the side to move, or passes, and keeps the scores from `minScore` up. False for a refused point.
    bool putDolWithRecalcVal(KIVO::POS pos, int minScore = NO_SCORES) {
        if (!_board.putDol(pos)) return false;
        remakeCandidateMapArr(minScore);
        return true;
    }

    /// Plays a move and the reply to it, either of which must be a point that is allowed.
    bool putExchange(KIVO::POS move, KIVO::POS reply, int minScore) {
        return !reply.isInvalid() && putDolWithRecalcVal(move) && putDolWithRecalcVal(reply, minScore);
    }

    kivoBoard& board() { return _board; }
    const kivoBoard& board() const { return _board; }

    KIVO::TDOLTYPE me() const { return _board.getTurn(); }
    KIVO::TDOLTYPE op() const { return KIVO::opponentOf(me()); }
    bool isBlackToMove() const { return me() == KIVO::DOL_BLACK; }

    const ScoreMap& scores(KIVO::TDOLTYPE colour) const { return _scores[KIVO::sideOf(colour)]; }
    const ScoreMap& myScores() const { return scores(me()); }
    const ScoreMap& opScores() const { return scores(op()); }
    const KIVO::SDolPattern& myPattern(KIVO::POS pos) const { return _board.getPattern(me(), pos); }
    const KIVO::SDolPattern& opPattern(KIVO::POS pos) const { return _board.getPattern(op(), pos); }

    /// Whether stones of a colour on two points, both allowed, would make a four or more on their line.
    bool makeFourTogether(KIVO::TDOLTYPE colour, KIVO::POS a, KIVO::POS b);

private:
    void remakeCandidateMapArr(int minScore);

    kivoBoard _board;
    std::array<ScoreMap, 2> _scores;
};
