// Candidates that answer the opponent's threats.

#include "board_ai/candidates/CandidatePicker.h"
#include "board_ai/search/SearchSession.h"

using namespace KIVO;

namespace {

constexpr PatternSet WINNING_FOURS{PATTERN_DOUBLE_FOUR, PATTERN_OPEN_FOUR};

/// How many open threes of the opponent an answer to a band may face and still count as an attack; 0 for a
/// band whose answers never do.
int openThreeLimit(int band) {
    switch (band) {
        case SCORE_FOUR_THREE: return 1;
        case SCORE_OPEN_FOUR: return 2;
        case SCORE_TWO_FOURS: return 3;
        default: return 0;
    }
}

// A four without a single answer, or one that takes a win point itself, disturbs the win for
// either colour. The invalid answer must be ruled out first, since the board is read at that point
// below.
bool disturbsWin(const ThreatPosition& position, POS four, const PointSet& winPoints) {
    const POS answer = position.myPattern(four).getFourAnswer(four);
    if (answer.isInvalid() || winPoints.contains(four)) return true;
    if (position.isBlackToMove()) return false;
    // Black's forced answer can spoil its own win, or be forbidden.
    const auto touchesAnswer = [&](POS point) { return point < four && POS::getGap(point, answer) <= 1; };
    return isBlackX(position.board().getDol(answer)) ||
           std::any_of(winPoints.begin(), winPoints.end(), touchesAnswer);
}

// Searches chains of fours depth first: each level plays a four and its answer, then tries the
// further fours near it, until one disturbs the win.
bool breaksWin(const ThreatPosition& position, POS four, const PointSet& winPoints) {
    if (disturbsWin(position, four, winPoints)) return true;
    const POS answer = position.myPattern(four).getFourAnswer(four);
    if (position.board().getScore(position.op(), answer) >= SCORE_FOUR || SearchSession::isBroken()) {
        return false;
    }

    ThreatPosition next(position.board());
    if (!next.putExchange(four, answer, SCORE_FOUR)) return true;
    const int reach = next.isBlackToMove() ? 5 : 4;
    return std::ranges::any_of(next.myScores().band(SCORE_FOUR), [&](ScoredPoint further) {
        return further.pos().isNearPos(reach, four, true, next.op(), next.board()) &&
               breaksWin(next, further.pos(), winPoints);
    });
}

}  // namespace

// The lower bound also serves as the band that selects which threats are answered, so a point is
// treated by the floor of the range and not by its own score. Points that satisfy isAttack4Pos do
// not raise the tally, but one accepted point is enough for a result of 1.
int CandidatePicker::addDepensPos(int max, int min) {
    bool addedAny = false;
    int counted = 0;
    for (ScoredPoint point : _position.opScores().band(min, max)) {
        if (addCandidatePosforDepense(point.pos(), min) == 0) continue;
        addedAny = true;
        counted += !isAttack4Pos(point.pos());
    }
    return std::max(counted, int{addedAny});
}

int CandidatePicker::addCandidatePosforDepense(POS pos, int band) {
    const PatternSet threats =
        band >= SCORE_OPEN_FOUR ? PatternSet{PATTERN_OPEN_FOUR} : OPEN_THREES | CLOSED_FOURS | WINNING_FOURS;
    const SDolPattern& pattern = _position.opPattern(pos);
    int accepted = 0;
    for (TDIRTYPE dir : DIRECTIONS) {
        if (!threats.contains(pattern.kind(dir))) continue;
        // What this call offers stays out of accepted, which counts just the defence points taken
        // in the loop below.
        if (band == SCORE_FOUR_THREE) offerFourThreeDefences(pos, dir);
        for (POS defence : pattern.getDefencePoints(dir, pos)) {
            if (!addCandidatePos(defence)) continue;
            ++accepted;
            addAttackCandiIf(defence, openThreeLimit(band));
        }
    }
    return accepted;
}

// A four-three also fails when its three is closed in advance, or when my block of its four makes a four.
void CandidatePicker::offerFourThreeDefences(POS pos, TDIRTYPE dir) {
    const kivoBoard& board = _position.board();
    const SDolPattern& pattern = _position.opPattern(pos);
    if (OPEN_THREES.contains(pattern.kind(dir))) offer(board.get3ODepensPosList(pos, _position.op(), dir));
    if (!CLOSED_FOURS.contains(pattern.kind(dir))) return;

    // A stone placed beforehand on one of my threes through the block lets the later block make a
    // four, which the opponent has to answer before finishing its own attack.
    const POS block = pattern.getDepensPos4C(dir, pos);
    for (TDIRTYPE myDir : DIRECTIONS) {
        if (THREES.contains(_position.myPattern(block).kind(myDir))) {
            offer(board.get3ODepensPosList(block, _position.me(), myDir));
        }
    }
}

PointSet CandidatePicker::getOpAttackIdx(int minScore) const {
    PointSet points;
    for (ScoredPoint point : _position.opScores().band(minScore, SCORE_TWO_FOURS)) {
        const POS pos = point.pos();
        const SDolPattern& pattern = _position.opPattern(pos);
        for (TDIRTYPE dir : DIRECTIONS) {
            if ((OPEN_THREES | SINGLE_FOURS).contains(pattern.kind(dir))) {
                points |= pattern.getDefencePoints(dir, pos);
            }
        }

        const TDIRTYPE threeDir = pattern.findDir(OPEN_THREES);
        if (threeDir == DIR_NONE) continue;
        // An open three also gives the neighbour on the side away from its first defence point: if
        // that lies at step -2, step +1 is added; if it lies at +1, step -1 is. The shape must
        // have a defence point, since begin() is dereferenced.
        const bool defendedFromBelow = *pattern.getDefencePoints(threeDir, pos).begin() < pos;
        const POS behind = pos.moved(threeDir, defendedFromBelow ? 1 : -1);
        if (_position.board().isVacant(behind)) points.insert(behind);
    }
    return points;
}

// Holds the first four of each chain, not the ones that follow. After an interruption, fours whose
// chains were cut short can be absent.
PointSet CandidatePicker::checkContinue4Depense(const PointSet& winPoints) const {
    PointSet fours;
    for (ScoredPoint four : _position.myScores().band(SCORE_FOUR)) {
        if (breaksWin(_position, four.pos(), winPoints)) fours.insert(four.pos());
    }
    return fours;
}

// Nothing joins the candidates here. The result holds my three-making points that, together with a
// win point on the same line, make a four.
PointSet CandidatePicker::addMyOpen3WithDepensPos(const PointSet& winPoints) {
    PointSet threes;
    for (const auto& [key, points] : _mySurvey.getThreeLines()) {
        const TDIRTYPE dir = evaluate::getKeyDir(key);
        for (POS three : points) {
            const auto givesFour = [&](POS point) {
                return three.getDir(point) == dir && _position.makeFourTogether(_position.me(), three, point);
            };
            if (std::any_of(winPoints.begin(), winPoints.end(), givesFour)) threes.insert(three);
        }
    }
    return threes;
}
