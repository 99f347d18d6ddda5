/*
 * Looks for a move that wins by threes, and proves it by playing the move on a separate position
 * where the defender tries his counters. Candidates come from the survey and pass either the
 * forbidden-answer test or the pair test before they reach checkRealFinish, which hands over to
 * checkLoseInOp3O. From there on the roles are turned: "my" is the defender and "op" the attacker.
 * A proven win is stored in `_line` and `_winPoints`, and its threat type travels back up as the
 * number of steps, with 0 for no win.
 */
#include "board_ai/threats/ThreeSearch.h"

#include "board_ai/board/TestStones.h"
#include "board_ai/threats/FourSearch.h"
#include "board_ai/threats/ThreatInterrupt.h"

using namespace KIVO;

namespace {

// The first position has depth 1, so a sixth counter four in a row leads to depth 7, where the
// search gives up and the defence counts as holding.
constexpr int MAX_COUNTER_FOURS = 6;

/// A threat that still needs preparing is slow enough for the defender's open threes to matter too.
bool isSlow(const SpecialInfo& threat) {
    return threat.type != THREAT_OPEN_THREE;
}

// The lowest score at which a defender's move still matters: against a plain open three only fours
// are fast enough, against a slower threat open threes count too. It also bounds the scores that
// putExchange is asked for.
int weakestCounter(const SpecialInfo& threat) {
    return isSlow(threat) ? SCORE_OPEN_THREE : SCORE_FOUR;
}

}  // namespace

int ThreeSearch::hasMy3FinishedCandidate(const PointSet& exclude) {
    PointSet quietPoints = _survey.getSpecailPosList();
    for (const auto& [key, points] : _survey.getThreeLines()) {
        for (POS pos : points) {
            // Erasing keeps the second loop to points without an open three of their own; they are
            // passed DIR_NONE, which skips the forbidden-answer test.
            quietPoints.erase(pos);
            if (exclude.contains(pos)) continue;
            if (const int steps = hasMy3FinishedFirstCandidate(pos, evaluate::getKeyDir(key))) return steps;
        }
    }
    for (POS pos : quietPoints) {
        if (exclude.contains(pos)) continue;
        if (const int steps = hasMy3FinishedFirstCandidate(pos, DIR_NONE)) return steps;
    }
    return 0;
}

// The line is that of the point's open three, if it has one.
int ThreeSearch::hasMy3FinishedFirstCandidate(POS pos, TDIRTYPE dir) {
    if (!_position.isBlackToMove() && dir != DIR_NONE) {
        if (const int steps = checkWithXFinish3(pos, dir)) return steps;
    }
    return hasMy3x3FinishedCandidate(pos);
}

// The three wins only if black may play none of its defence points and, for at least one of them,
// the other defences lose to fours. With no defence points at all, none_of is true and the answer
// is 0.
int ThreeSearch::checkWithXFinish3(POS pos, TDIRTYPE dir) {
    PointSet defences = _position.myPattern(pos).getDefencePoints(dir, pos);
    defences.erase(pos);
    const auto blackMayPlay = [&](POS defence) { return _position.board().isTestPutDol(defence, DOL_BLACK); };
    const auto fails = [&](POS defence) { return otherDefencesLose(pos, dir, defence); };
    if (std::any_of(defences.begin(), defences.end(), blackMayPlay)) return 0;
    if (std::none_of(defences.begin(), defences.end(), fails)) return 0;
    return checkRealFinish(pos, {{{pos, dir}}, THREAT_OPEN_THREE, {}}, {});
}

// Works on a copy of the board, so the searched position stays as it was. If the forbidden point
// was the only defence, `others` is empty and all_of answers true.
bool ThreeSearch::otherDefencesLose(POS pos, TDIRTYPE dir, POS forbidden) const {
    PointSet others = _position.board().get3ODepensPosList(pos, _position.me(), dir);
    others.erase(forbidden);
    kivoBoard attacked = _position.board();
    attacked.putDol(pos);
    return std::all_of(others.begin(), others.end(),
                       [&](POS defence) { return FourSearch::winsAgainst(attacked, defence); });
}

int ThreeSearch::hasMy3x3FinishedCandidate(POS pos) {
    const SDolPattern& pattern = _position.myPattern(pos);
    if (_survey.countSpecials(pos) + pattern.count(OPEN_THREES) < 2) return 0;

    std::vector<SpecialInfo> threats = _survey.getSpecials(pos);
    for (TDIRTYPE dir : DIRECTIONS) {
        if (!OPEN_THREES.contains(pattern.kind(dir))) continue;
        threats.push_back({{{pos, dir}},
                           THREAT_OPEN_THREE,
                           _position.board().get3ODepensPosList(pos, _position.me(), dir)});
    }
    for (auto first = threats.begin(); first != threats.end(); ++first) {
        for (auto second = first + 1; second != threats.end(); ++second) {
            if (const int steps = checkThreatPair(pos, *first, *second)) return steps;
        }
    }
    return 0;
}

// The special threats come first in a pair, so a first that is an open three means two of them.
int ThreeSearch::checkThreatPair(POS pos, const SpecialInfo& first, const SpecialInfo& second) {
    // The pair takes the larger type because checkRealFinish returns the type as the length of the
    // win, and the slower threat sets that length. It also makes the defender's counters wide
    // enough for the slower of the two.
    const SpecialInfo both{first.lines | second.lines, std::max(first.type, second.type),
                           first.points | second.points};
    if (!isSlow(first)) return _position.isBlackToMove() ? 0 : checkRealFinish(pos, both, {});
    return checkDpPosSetDupAndOp4(pos, first, second) ? checkRealFinish(pos, both, second.points) : 0;
}

// Two threats are independent when no stone stops both, not even by way of a four.
bool ThreeSearch::checkDpPosSetDupAndOp4(POS pos, const SpecialInfo& first, const SpecialInfo& second) {
    if (first.lines.intersects(second.lines) || first.points.intersects(second.points)) return false;
    const TestStones move(_position.board(), _position.me(), {pos});
    // Sharing no point is not enough: a defender's stone at `a` against the second threat could
    // make a four together with one at `b`, and so reach the first threat with tempo. The move
    // itself must be on the board for this test.
    for (POS a : second.points) {
        for (POS b : first.points) {
            if (_position.makeFourTogether(_position.op(), a, b)) return false;
        }
    }
    return true;
}

// Scores are recalculated down to SCORE_ANY because both sides' scores are read next. Nothing is
// recorded until each refutation has succeeded. The results are appended, not reset, so a second
// successful search on the same object adds to the first.
int ThreeSearch::checkRealFinish(POS pos, const SpecialInfo& threat, const PointSet& defencesToRefute) {
    ThreatPosition attacked(_position.board());
    if (!attacked.putDolWithRecalcVal(pos, SCORE_ANY) || !checkLoseInOp3O(attacked, 1, threat)) return 0;
    for (POS defence : defencesToRefute) {
        if (!FourSearch::winsAgainst(attacked.board(), defence)) return 0;
    }
    _line.push_back(pos);
    _winPoints |= threat.points | PointSet{pos};
    return threat.type;
}

// True means that the defender has no way out. Running out of depth, a broken search and missing
// attacker scores all give false, so an undecided position is never reported as a win.
bool ThreeSearch::checkLoseInOp3O(ThreatPosition& position, int depth, const SpecialInfo& threat) {
    if (depth > MAX_COUNTER_FOURS || position.opScores().empty() || ThreatInterrupt::isBroken()) return false;
    if (position.opScores().highest() >= SCORE_FIVE) return true;
    // An open four or two fours win for the defender before any three of the attacker's can.
    if (position.myScores().highest() >= SCORE_TWO_FOURS) return false;

    for (ScoredPoint counter : position.myScores().band(weakestCounter(threat), SCORE_TWO_FOURS)) {
        const POS pos = counter.pos();
        const SDolPattern& pattern = position.myPattern(pos);
        for (TDIRTYPE dir : DIRECTIONS) {
            const bool isFour = CLOSED_FOURS.contains(pattern.kind(dir));
            if (isFour && !counterFourFails(position, depth, threat, {pos, dir})) return false;
        }
        if (isSlow(threat) && pattern.has(OPEN_THREES) && !counterThreeFails(position, threat, pos)) {
            return false;
        }
    }
    return true;
}

// The counter holds if it lands on a point of the threat or, against a black attacker, lowers the
// value of one of its lines. Otherwise the attacker blocks the four and the defender is to move
// again: at depth 1 the exchange adds two stones and the search goes on at depth 2. An exchange
// that cannot be made counts for the defender.
bool ThreeSearch::counterFourFails(ThreatPosition& position, int depth, const SpecialInfo& threat,
                                   LineSet::Line four) {
    const POS pos = four.through;
    if (threat.points.contains(pos)) return false;
    if (!position.isBlackToMove() && weakensThreat(position, threat, pos)) return false;

    ThreatPosition next(position.board());
    const POS answer = position.myPattern(pos).getDepensPos4C(four.dir, pos);
    return next.putExchange(pos, answer, weakestCounter(threat)) && checkLoseInOp3O(next, depth + 1, threat);
}

bool ThreeSearch::weakensThreat(ThreatPosition& position, const SpecialInfo& threat, POS pos) {
    kivoBoard& board = position.board();
    return std::ranges::any_of(DIRECTIONS, [&](TDIRTYPE dir) {
        if (!threat.lines.contains({pos, dir})) return false;
        // The value has to be taken before the defender's test stone is put down, or there would
        // be nothing to compare with.
        const evaluate before = evaluate::calcCount(position.op(), board, pos, dir);
        const TestStones counter(board, position.me(), {pos});
        return evaluate::calcCount(position.op(), board, pos, dir) < before;
    });
}

// A three that lets the defender take a point of the threat with a four must lose to fours at once.
bool ThreeSearch::counterThreeFails(ThreatPosition& position, const SpecialInfo& threat, POS three) {
    const auto givesFour = [&](POS point) { return position.makeFourTogether(position.me(), three, point); };
    return std::none_of(threat.points.begin(), threat.points.end(), givesFour) ||
           FourSearch::winsAgainst(position.board(), three);
}
