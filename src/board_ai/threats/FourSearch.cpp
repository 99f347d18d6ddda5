/*
 * Looks for a win in which the side to move plays four after four, each met by its one answer.
 * Each step first looks for a finish that is already there or a block that is forced; failing
 * that, the fours are taken in turn, and tryFour plays one with its answer on a new position and
 * searches on from there. Lines are joined on the way back up, while _winPoints is shared by the
 * whole recursion and gains points only where a win is found. Neither is emptied at the start, so
 * a second search on the same object would add to the first.
 */
#include "board_ai/threats/FourSearch.h"

#include "board_ai/board/TestStones.h"
#include "board_ai/threats/ThreatInterrupt.h"

using namespace KIVO;

int FourSearch::hasMy4FinishedCandidate(ThreatPosition& position) {
    _nStartCount = position.board().getDolCnt();
    return hasMyContinue4FinishedCandidate(position, NO_POS, _line);
}

bool FourSearch::winsAgainst(const kivoBoard& board, POS defence) {
    if (!board.isPlayable(defence)) return true;
    ThreatPosition defended(board);
    defended.putDolWithRecalcVal(defence, SCORE_FOUR);
    return FourSearch().hasMy4FinishedCandidate(defended) > 0;
}

int FourSearch::hasMyContinue4FinishedCandidate(ThreatPosition& position, POS lastPos, PointList& line) {
    POS forced;
    // LOST is nonzero and so ends this branch here, but the caller gets 0, the same as for no win
    // found.
    if (const int steps = hasMy4FinishedFirstCandidate(position, line, forced)) return std::max(steps, 0);
    if (!forced.isInvalid()) return tryFour(position, forced, line);

    // Only fours that build on the last one are tried, which keeps their orders from multiplying.
    const int reach = position.isBlackToMove() ? 4 : 5;
    // The strongest fours come first and the first win is returned, so it need not be the
    // shortest. The band stays valid because tryFour plays on a copy.
    for (ScoredPoint four : position.myScores().band(SCORE_FOUR)) {
        if (!four.pos().isNearPos(reach, lastPos, true, position.op(), position.board())) continue;
        if (const int steps = tryFour(position, four.pos(), line)) return steps;
    }
    return 0;
}

int FourSearch::tryFour(ThreatPosition& position, POS pos, PointList& line) {
    // Breaking off looks like a failed four, so the whole recursion unwinds with 0.
    if (ThreatInterrupt::isBroken()) return 0;

    const SDolPattern& pattern = position.myPattern(pos);
    const POS answer = pattern.getFourAnswer(pos);
    const auto winAtOnce = [&] {
        line.push_back(pos);
        _winPoints.insert(pos);
        return WIN_BY_FOUR;
    };
    // One answer can't stop two fours, and an answer that the opponent may not play leaves the
    // five open.
    if (pattern.reaches(PATTERN_DOUBLE_FOUR) || !position.board().isTestPutDol(answer, position.op())) {
        return winAtOnce();
    }
    ThreatPosition next(position.board());
    if (!next.putExchange(pos, answer, SCORE_FOUR)) return winAtOnce();
    // This is done before the four is searched, so the points are noted for fours that lead
    // nowhere too.
    if (_pFollowUps) addFollowUps(position, pos, position.board().getDolCnt() == _nStartCount);

    PointList rest;
    const int steps = hasMyContinue4FinishedCandidate(next, pos, rest);
    // The line is still untouched here, so a failed four leaves no moves in it.
    if (steps == 0) return 0;
    line.append({pos, answer});
    line.append(rest);
    _winPoints |= {pos, answer};
    // The four and its answer are two plies: a four-three found after one exchange gives 5 + 2 =
    // 7.
    return steps + 2;
}

void FourSearch::addFollowUps(const ThreatPosition& position, POS pos, bool isFirstFour) {
    for (TDIRTYPE dir : DIRECTIONS) {
        if (!OPEN_TWOS.contains(position.myPattern(pos).kind(dir))) continue;
        // An open three spans at most four points, so a partner is never more than three steps
        // away.
        for (int offset : {-3, -2, -1, 1, 2, 3}) {
            const POS partner = pos.moved(dir, offset);
            if (!position.board().isVacant(partner) || _pFollowUps->contains(partner)) continue;
            // The known points are left out only for fours in the starting position; after an
            // exchange they are noted again.
            if (isFirstFour && _knownFollowUps.contains(partner)) continue;
            if (OPEN_THREES.contains(position.board().calcPair(position.me(), pos, dir, partner).kind())) {
                _pFollowUps->insert(partner);
            }
        }
    }
}

int FourSearch::hasMy4FinishedFirstCandidate(ThreatPosition& position, PointList& line, POS& forced) {
    // This comes first because a four that does not block the opponent's five is too late. A
    // result of 0 with the forced point set limits the search to that block.
    if (position.opScores().highest() >= SCORE_FIVE) return checkForcedBlock(position, forced);
    if (position.myScores().highest() >= SCORE_TWO_FOURS) return winByOpenFour(position, line);

    for (ScoredPoint four : position.myScores().band(SCORE_FOUR)) {
        int steps = 0;
        // The score map leaves these marked points out for black, so this case arises for white.
        if (isBlackX(position.board().getDol(four.pos()))) {
            steps = winOnForbiddenPoint(position, four.pos(), line);
        } else if (four.score() >= SCORE_FOUR_THREE) {
            steps = check43Finish(position, four.pos(), line);
        }
        if (steps > 0) return steps;
    }
    return 0;
}

// The attack goes on after a counter-four only if the block is allowed and is itself a four.
int FourSearch::checkForcedBlock(const ThreatPosition& position, POS& forced) const {
    const ScoreMap::Band fives = position.opScores().band(SCORE_FIVE);
    // One stone can't block two fives. The band is never empty, since the caller has already seen
    // a score this high.
    if (fives.size() > 1) return LOST;
    forced = fives.front().pos();
    return position.myPattern(forced).has(FOUR_OR_MORE) && position.board().isPlayable(forced) ? 0 : LOST;
}

int FourSearch::winByOpenFour(const ThreatPosition& position, PointList& line) {
    const ScoreMap& scores = position.myScores();
    for (ScoredPoint point : scores.band(SCORE_TWO_FOURS)) {
        const POS pos = point.pos();
        // Points that tie for the highest score all go into the line, so these entries are
        // alternatives and not moves in sequence.
        if (point.score() == scores.highest()) line.push_back(pos);
        _winPoints.insert(pos);

        const SDolPattern& pattern = position.myPattern(pos);
        for (TDIRTYPE dir : DIRECTIONS) {
            if (pattern.kind(dir) == PATTERN_OPEN_FOUR) {
                _winPoints |= pattern.getDefencePoints(dir, pos);
            } else if (pattern.kind(dir) > PATTERN_CLOSED_FOUR) {
                _winPoints.insert(pattern.getDepensPos4C(dir, pos));
            }
        }
    }
    return WIN_BY_FOUR;
}

// White makes the four with its other point, which leaves black only the forbidden one.
int FourSearch::winOnForbiddenPoint(const ThreatPosition& position, POS marked, PointList& line) {
    const SDolPattern& pattern = position.myPattern(marked);
    const POS move = pattern.getFourAnswer(marked);
    if (move.isInvalid()) return 0;
    line.push_back(move);
    _winPoints |= {marked, move};

    // Black can also defend by changing the shapes that forbid the point.
    for (TDIRTYPE dir : DIRECTIONS) {
        // The line of the four needs no look, as both of its points are in the set already.
        if (dir == pattern.findDir(CLOSED_FOURS)) continue;
        for (int offset : {-4, -3, -2, -1, 1, 2, 3, 4}) {
            const POS cell = marked.moved(dir, offset);
            if (position.opPattern(cell).has(OPEN_THREE_OR_MORE)) _winPoints.insert(cell);
        }
    }
    return WIN_BY_FOUR;
}

int FourSearch::check43Finish(ThreatPosition& position, POS pos, PointList& line) {
    const POS block = position.myPattern(pos).getFourAnswer(pos);
    // The moves are gathered apart from the line, so that giving up below leaves the line as it
    // was. A result of 0 only means that the four-three is not proven; the point can still be
    // tried as a plain four.
    PointList moves{pos};

    // If the opponent may not play the block, the four can't be stopped and none of the checks
    // inside are needed.
    if (position.board().isTestPutDol(block, position.op())) {
        const SDolPattern& atBlock = position.opPattern(block);
        const int counterFours = atBlock.count(CLOSED_FOURS);
        if (atBlock.isBlank() || atBlock.has({PATTERN_OPEN_FOUR, PATTERN_DOUBLE_FOUR}) || counterFours > 1) {
            return 0;
        }

        if (counterFours == 0) {
            if (position.isBlackToMove() && !threeSurvivesBlock(position, pos, block)) return 0;
        } else {
            // The block makes exactly one four, so the attacker must answer it at once, and that
            // answer has to carry the win.
            const POS answer = atBlock.getFourAnswer(block);
            if (!answersCounterFour(position, pos, block, answer)) return 0;
            moves.append({block, answer});
            _winPoints.insert(answer);
        }
    }
    line.append(moves);
    addFourThreePoints(position, pos);
    // The five plies are the four, its block, the open four, a block and the five.
    return WIN_BY_FOUR_THREE;
}

// Only a broken three is judged here. A solid one is left to the next step of the search, which plays it out.
bool FourSearch::threeSurvivesBlock(ThreatPosition& position, POS pos, POS block) const {
    const TDIRTYPE dir = position.myPattern(pos).findDir(OPEN_THREES);
    if (dir == DIR_NONE) return false;
    kivoBoard& board = position.board();
    // The colours are fixed because check43Finish asks this only with black to move.
    const TestStones four(board, DOL_BLACK, {pos});
    POS gap;
    if (!board.is3OWithSpace(pos, DOL_BLACK, dir, gap)) return false;
    const TestStones reply(board, DOL_WHITE, {block});
    return board.isPossible4OForBlack(pos, gap, dir);
}

// The block makes a four: the four-three still wins if the answer to that four is an open four.
bool FourSearch::answersCounterFour(ThreatPosition& position, POS pos, POS block, POS answer) const {
    kivoBoard& board = position.board();
    TestStones mine(board, position.me(), {pos});
    const TestStones reply(board, position.op(), {block});
    // The answer is tried with the four and its block already on the board, since they can change
    // whether it is allowed.
    if (!mine.tryPut(position.me(), {answer})) return false;

    bool hasOpenFour = false;
    int fours = 0;
    for (TDIRTYPE dir : DIRECTIONS) {
        const evaluate count = evaluate::calcCount(position.me(), board, answer, dir);
        hasOpenFour |= count.open(4) > 0;
        fours += count.open(4) > 0 || count.closed(4) > 0;
    }
    // An open four on one line and a closed four on another count as two: that wins for white, but
    // is a forbidden double four for black.
    return hasOpenFour && !(position.isBlackToMove() && fours >= 2);
}

void FourSearch::addFourThreePoints(const ThreatPosition& position, POS pos) {
    const SDolPattern& pattern = position.myPattern(pos);
    // This runs once the win is certain, and adds the answers to the four and the points that stop
    // the three.
    _winPoints.insert(pos);
    for (TDIRTYPE dir : DIRECTIONS) {
        if (CLOSED_FOURS.contains(pattern.kind(dir))) _winPoints.insert(pattern.getDepensPos4C(dir, pos));
        if (OPEN_THREES.contains(pattern.kind(dir))) {
            _winPoints |= position.board().get3ODepensPosList(pos, position.me(), dir);
        }
    }
}
