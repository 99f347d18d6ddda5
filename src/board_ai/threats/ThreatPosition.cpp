/*
 * Rebuilds both score maps for the current board, and tests pairs of stones on that same board.
 */
#include "board_ai/threats/ThreatPosition.h"

#include "board_ai/board/TestStones.h"

using namespace KIVO;

bool ThreatPosition::makeFourTogether(TDOLTYPE colour, POS a, POS b) {
    const TDIRTYPE dir = a.getDir(b);
    if (dir == DIR_NONE) return false;
    // The stones go on the position's own board, and the score maps are not rebuilt for them.
    TestStones stones(_board);
    return stones.tryPut(colour, {a, b}) && evaluate::calcCount(colour, _board, a, dir).hasMore4();
}

void ThreatPosition::remakeCandidateMapArr(int minScore) {
    for (TDOLTYPE colour : COLOURS) {
        ScoreMap& map = _scores[sideOf(colour)];
        minScore == NO_SCORES ? map.clear() : map.rebuild(_board, colour, minScore);
    }
}
