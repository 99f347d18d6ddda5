/*
 * Turns the four line shapes of a point into a score, a forbidden-point mark and the cell that
 * answers a four. Scoring and marking read different columns of one weight table, indexed by shape
 * kind. The quick forbidden test needs the shapes alone, while the mark also asks the board once
 * two open threes are present.
 */
#include "board_ai/patterns/SDolPattern.h"

#include <cstdlib>

#include "board_ai/board/kivoBoard.h"

namespace KIVO {
namespace {

struct Weights {
    int summed;
    int best;
    int fours;
    int openThrees;
};

// Black scores an overline only beside a five, since the point is forbidden otherwise.
constexpr std::array<Weights, PATTERN_COUNT> WEIGHTS = [] {
    // A broken four with an open three sums to 1099 + 101 = 1200, exactly SCORE_FOUR_THREE, so
    // weights and landmarks must change together.
    std::array<Weights, PATTERN_COUNT> weights{};
    weights[PATTERN_WEAK] = {1, 7, 0, 0};
    weights[PATTERN_OPEN_TWO] = {11, 10, 0, 0};
    weights[PATTERN_GAP_TWO] = {10, 9, 0, 0};
    weights[PATTERN_WIDE_TWO] = {9, 8, 0, 0};
    weights[PATTERN_CLOSED_THREE] = {10, 99, 0, 0};
    weights[PATTERN_CLOSED_BROKEN_THREE] = {9, 98, 0, 0};
    weights[PATTERN_SPREAD_THREE] = {8, 97, 0, 0};
    weights[PATTERN_OPEN_THREE] = {101, 101, 0, 1};
    weights[PATTERN_OPEN_BROKEN_THREE] = {101, 100, 0, 1};
    weights[PATTERN_CLOSED_FOUR] = {1100, 1100, 1, 0};
    weights[PATTERN_BROKEN_FOUR] = {1099, 1099, 1, 0};
    weights[PATTERN_DOUBLE_FOUR] = {2 * 1099, 1099, 2, 0};
    weights[PATTERN_OPEN_FOUR] = {SCORE_OPEN_FOUR, SCORE_OPEN_FOUR, 1, 0};
    weights[PATTERN_FIVE] = {SCORE_FIVE, SCORE_FIVE, 0, 0};
    weights[PATTERN_OVERLINE] = {SCORE_FIVE, SCORE_FIVE, 0, 0};
    return weights;
}();

int sumOf(const SDolPattern& pattern, int Weights::*column) {
    const auto& [a, b, c, d] = pattern.shapes;
    return WEIGHTS[a.kind()].*column + WEIGHTS[b.kind()].*column + WEIGHTS[c.kind()].*column +
           WEIGHTS[d.kind()].*column;
}

}  // namespace

POS SDolPattern::getDepensPos4C(TDIRTYPE dir, POS pos) const {
    if (dir == DIR_NONE) return NO_POS;
    std::array<int, 4> offsets{};
    const int count = shapes[dir].getDefenceOffsets(offsets);
    int nearest = 0;
    for (int i = 0; i < count; ++i) {
        // Offset 0 is the point itself, which cannot answer its own four. On equal distance the
        // earlier offset stays: -1 followed by 1 gives -1.
        if (offsets[i] != 0 && (nearest == 0 || std::abs(offsets[i]) < std::abs(nearest))) {
            nearest = offsets[i];
        }
    }
    return nearest == 0 ? NO_POS : pos.moved(dir, nearest);
}

int SDolPattern::calcScore(bool sumShapes) const {
    if (sumShapes) return std::min(sumOf(*this, &Weights::summed), SCORE_FIVE);
    int best = 0;
    for (LineShape shape : shapes) best = std::max(best, WEIGHTS[shape.kind()].best);
    return best;
}

// A five is not tested here, so this can be true where calcMark returns DOL_EMPTY.
bool SDolPattern::mayBeForbidden() const {
    return sumOf(*this, &Weights::openThrees) >= 2 || sumOf(*this, &Weights::fours) >= 2 ||
           reaches(PATTERN_OVERLINE);
}

TDOLTYPE SDolPattern::calcMark(const kivoBoard& board, POS pos) const {
    // A five lifts the ban, so it must be tested before the overline and the fours.
    if (makesFive(DOL_BLACK)) return DOL_EMPTY;
    if (reaches(PATTERN_OVERLINE)) return DOL_OVERLINE;
    // One line can be enough, since a double four alone counts 2.
    if (sumOf(*this, &Weights::fours) >= 2) return DOL_DOUBLE_FOUR;
    if (sumOf(*this, &Weights::openThrees) >= 2 && board.check33Pos(pos)) return DOL_DOUBLE_THREE;
    return DOL_EMPTY;
}

}  // namespace KIVO
