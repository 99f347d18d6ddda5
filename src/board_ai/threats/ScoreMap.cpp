#include "board_ai/threats/ScoreMap.h"

#include <limits>

#include "board_ai/AiLevel.h"

using namespace KIVO;

void ScoreMap::rebuild(const kivoBoard& board, TDOLTYPE colour, int minScore) {
    // Only a four scores as much as one, which lets the search for fours pass over most points at a glance.
    const TDOL_PATTERN weakest = minScore >= SCORE_FOUR ? PATTERN_CLOSED_FOUR : PATTERN_WEAK;
    const bool sumShapes = levelSumsShapes();
    const auto& patterns = board.getHuristicValues().patterns[sideOf(colour)];

    // Neither loop branches on a point: which ones count is too irregular to predict.
    std::array<std::uint8_t, CODE_COUNT> codes;
    int found = 0;
    for (int code = 0; code < CODE_COUNT; ++code) {
        codes[found] = static_cast<std::uint8_t>(code);
        found += patterns[code].reaches(weakest);
    }
    const PointSet& marks = board.getBlackXList();
    int size = 0;
    for (int code : std::span(codes).first(found)) {
        const POS pos = POS::fromCode(code);
        const int score = patterns[code].calcScore(sumShapes);
        _points[size] = {score, pos};
        size += score >= minScore && !(colour == DOL_BLACK && marks.contains(pos));
    }
    _nSize = size;
    _nSorted = 0;
    _nSortedFloor = std::numeric_limits<int>::max();
}

int ScoreMap::highest() const {
    if (empty()) return 0;
    if (_nSorted > 0) return _points[0].score();
    return std::ranges::min(Band(_points).first(_nSize)).score();
}

ScoreMap::Band ScoreMap::sortedDownTo(int min) const {
    if (min < _nSortedFloor) {
        const auto unsorted = std::span(_points).first(_nSize).subspan(_nSorted);
        const auto below = std::partition(unsorted.begin(), unsorted.end(),
                                          [min](ScoredPoint p) { return p.score() >= min; });
        std::sort(unsorted.begin(), below);
        _nSorted += static_cast<int>(below - unsorted.begin());
        _nSortedFloor = min;
    }
    return Band(_points).first(_nSorted);
}
