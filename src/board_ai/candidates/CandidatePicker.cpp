// Accepting, scoring and ordering candidates.

#include "board_ai/candidates/CandidatePicker.h"

#include <bit>

#include "board_ai/search/SearchSession.h"

using namespace KIVO;

namespace {

// Reaches two cells each way, a square of 5 by 5.
constexpr int NEAR_RADIUS = 2;
/// Before this many moves white stays close to black.
constexpr int CLOSE_OPENING_MOVES = 6;
/// Symmetric positions are not looked for after this many moves.
constexpr int SYMMETRIC_OPENING_MOVES = 14;
constexpr int MIN_NORMAL_SCORE = 10;
constexpr int SPECIAL_THREE_BONUS = 101;
constexpr int SCORE_SPREAD_THREE = 8;

/// The highest score first, equal ones in random order.
template <class Score>
void sortByScore(PointList& points, Score score) {
    // The shuffle comes first because the index breaks ties in the sort: equal scores keep their
    // shuffled order. The score is computed once for each point and negated, so that an ascending
    // sort puts the highest first.
    points.shuffle();
    std::array<std::pair<int, int>, POINT_COUNT> order;
    for (int i = 0; i < points.size(); ++i) order[i] = {-score(points[i]), i};
    std::sort(order.begin(), order.begin() + points.size());
    PointList sorted;
    for (int i = 0; i < points.size(); ++i) sorted.push_back(points[order[i].second]);
    points = std::move(sorted);
}

}  // namespace

// Both surveys are built from `_position`, so it must stay declared before them in the class.
CandidatePicker::CandidatePicker(const kivoBoard& board, const boardDBData& book, SCandidates& candidates)
    : _position(board, SCORE_ANY),
      _mySurvey(_position, _position.me()),
      _opSurvey(_position, _position.op()),
      _book(book),
      _candidates(candidates),
      _fBalance(ThinkState::_fScoreBalance) {}

bool CandidatePicker::addCandidatePos(POS pos, bool nearOnly) {
    const kivoBoard& board = _position.board();
    if (!board.isPlayable(pos)) return false;
    // Restricts white at 1, 3 and 5 stones to the area that `StoneBox` spans around black's
    // stones.
    if (!_position.isBlackToMove() && getMoveCount() < CLOSE_OPENING_MOVES &&
        !StoneBox::around(board.getStones(DOL_BLACK), NEAR_RADIUS).contains(pos)) {
        return false;
    }
    // A repeat counts as accepted, so it is tested before the symmetry and the nearness checks can
    // refuse it.
    if (_candidates.raw.contains(pos)) return true;
    if (getMoveCount() <= SYMMETRIC_OPENING_MOVES && checkFlipDupCandidate(_candidates.raw, pos, _book)) {
        return false;
    }
    if (nearOnly && countStonesAround(pos) == 0) return false;
    _candidates.raw.push_back(pos);
    return true;
}

bool CandidatePicker::checkFlipDupCandidate(const PointList& list, POS pos, const boardDBData& book) {
    if (!book.isSymmetric()) return false;
    const PointSet same = book.getSamePosSet(pos);
    return std::any_of(list.begin(), list.end(), [&](POS listed) { return same.contains(listed); });
}

// Gathers points from both surveys and both score maps into a set, which removes duplicates, then
// scores them and offers them one group of equals at a time.
void CandidatePicker::getCandidateNormal(int n) {
    std::array<ScoredPoint, POINT_COUNT> points;
    auto end = points.begin();
    // Special points enter whatever their board score, since their bonus can lift them over the
    // minimum.
    PointSet scored = _mySurvey.getSpecailPosList() | _opSurvey.getSpecailPosList();
    for (TDOLTYPE colour : COLOURS) {
        // A point that is weak for both sides cannot reach the minimum.
        for (ScoredPoint point : _position.scores(colour).band(MIN_NORMAL_SCORE / 2)) {
            scored.insert(point.pos());
        }
    }
    for (POS pos : scored) {
        if (avoidsOpenThrees() && _position.myPattern(pos).has(OPEN_THREES)) continue;
        const int score = getPosSumScore(pos);
        if (score >= MIN_NORMAL_SCORE) *end++ = {score, pos};
    }
    std::sort(points.begin(), end);

    const int target = _candidates.raw.size() + n;
    // The target is checked between groups, not within one: with 6 candidates, a target of 7 and a
    // group of 3, the list can grow to 9. Refused points do not count, so the next group is tried
    // in their place.
    for (auto point = points.begin(); point != end && _candidates.raw.size() < target;) {
        PointList bucket;
        for (const int score = point->score(); point != end && point->score() == score; ++point) {
            bucket.push_back(point->pos());
        }
        bucket.shuffle();
        // Only points with a stone close by are wanted as fillers.
        for (POS pos : bucket) addCandidatePos(pos, true);
    }
}

// Raw candidates are ordered by my score alone, attacks by the weighted sum for both sides. The
// attack list is rebuilt from the set, so its earlier contents are lost.
void CandidatePicker::sortCandidate() {
    sortByScore(_candidates.raw, [this](POS pos) { return getPosScoreMy(pos); });
    _candidates.attackList.clear();
    for (POS pos : _candidates.attackSet()) _candidates.attackList.push_back(pos);
    sortByScore(_candidates.attackList, [this](POS pos) { return getPosSumScore(pos); });
}

// A point that was in the list already counts as accepted, so the result can exceed the number of
// candidates added.
int CandidatePicker::offer(const PointSet& points, bool nearOnly) {
    int accepted = 0;
    for (POS pos : points) accepted += addCandidatePos(pos, nearOnly);
    return accepted;
}

// A candidate that was offered earlier as a quiet move is promoted to an attack here.
int CandidatePicker::offerAttacks(const PointSet& points, bool nearOnly) {
    int accepted = 0;
    for (POS pos : points) {
        if (!addCandidatePos(pos, nearOnly)) continue;
        _candidates.attackSet().insert(pos);
        ++accepted;
    }
    return accepted;
}

// Without its thousands a closed four ranks with an open three, instead of being tried before all else.
int CandidatePicker::getPosScore(TDOLTYPE colour, const ThreatSurvey& survey, POS pos) const {
    const int bonus = SPECIAL_THREE_BONUS * survey.countSpecials(pos);
    const int score = _position.board().getScore(colour, pos);
    // Here the bonus counts half: a score of 8 with one special gives 8 + 50 = 58.
    if (score == 0 || score == SCORE_SPREAD_THREE) return score + bonus / 2;
    // Drops the thousands digit: 12,345 becomes 10,000 + 345 = 10,345 before the bonus. A negative
    // score counts as nothing, leaving the bonus alone.
    return score < 0 ? bonus : score - score % 10000 + score % 1000 + bonus;
}

int CandidatePicker::countStonesAround(POS pos) const {
    // Five set bits, 31, one for each row of the square. Shifting by the point's bit less 2
    // centres them on its row, so `bitOf` must be at least 2.
    constexpr unsigned SQUARE_SIDE = (1u << (2 * NEAR_RADIUS + 1)) - 1;
    const unsigned rows = SQUARE_SIDE << (BoardLines::bitOf(pos, DIR_VERTICAL) - NEAR_RADIUS);
    int stones = 0;
    // Columns beyond the board are cut off, and the same row mask serves for each column that
    // remains.
    for (int x = std::max(pos.x - NEAR_RADIUS, 0); x <= std::min(pos.x + NEAR_RADIUS, BOARD_SIZE - 1); ++x) {
        const std::uint64_t column = _position.board().getLines().line({x, pos.y}, DIR_VERTICAL);
        stones += std::popcount(
            (BoardLines::stones(column, DOL_BLACK) | BoardLines::stones(column, DOL_WHITE)) & rows);
    }
    return stones;
}
