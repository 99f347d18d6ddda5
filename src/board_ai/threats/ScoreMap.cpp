#include "board_ai/threats/ScoreMap.h"

#include "board_ai/AiLevel.h"

using namespace KIVO;

void ScoreMap::rebuild(const kivoBoard& board, TDOLTYPE colour, int minScore) {
    // Only a four scores as much as one, which lets the search for fours pass over most points at a glance.
    const TDOL_PATTERN weakest = minScore >= SCORE_FOUR ? PATTERN_CLOSED_FOUR : PATTERN_WEAK;
    const bool sumShapes = levelSumsShapes();
    const auto& patterns = board.getHuristicValues().patterns[sideOf(colour)];

    int size = 0;
    for (int code = 0; code < CODE_COUNT; ++code) {
        if (!patterns[code].reaches(weakest)) continue;
        const POS pos = POS::fromCode(code);
        const int score = patterns[code].calcScore(sumShapes);
        if (score >= minScore && board.isTestPutDol(pos, colour)) _points[size++] = {score, pos};
    }
    std::sort(_points.begin(), _points.begin() + size);
    _nSize = size;
}
