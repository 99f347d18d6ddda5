// The generator of levels 5 and 6, stage by stage.

#include "board_ai/AiLevel.h"
#include "board_ai/candidates/CandidateGenerator.h"
#include "board_ai/search/SearchSession.h"
#include "board_ai/threats/FourSearch.h"
#include "board_ai/threats/ThreeSearch.h"

using namespace KIVO;

namespace {

// My move, the open four, my block and the five make 4 plies.
constexpr int LOSS_TO_OPEN_FOUR = 4;
/// The opponent's threats from this score up are answered along with a four-three.
constexpr int SCORE_SIDE_THREAT = 200;

// These limits are compared with the number of stones on the board.
constexpr int OPENING_MOVES = 6;
constexpr int EARLY_MOVES = 10;
constexpr int MIDDLE_GAME_MOVES = 20;

// The targets include the candidates that earlier stages have added.
constexpr int OPENING_FILL_TARGET = 13;
constexpr int FILL_TARGET = 10;
constexpr int MIDDLE_GAME_FILL_TARGET = 16;
/// With this many candidates no quiet move is looked for, and with that many nothing more at all.
constexpr int ENOUGH_CANDIDATES = 10;
constexpr int TOO_MANY_CANDIDATES = 14;
constexpr int MANY_THREE_LINES = 3;

// The least scores of quiet points that make two shapes, two good ones, and three.
constexpr int SCORE_TWO_SHAPES = 19;
constexpr int SCORE_TWO_GOOD_SHAPES = 21;
constexpr int SCORE_THREE_SHAPES = 30;

// Turns down a step count below 1 as well as a win longer than the level may look for. Were the
// limit 9, a win in 9 would pass and one in 11 would not.
bool isAccepted(int winSteps) {
    return winSteps >= 1 && winSteps <= getAiLevelInfo(currentAiLevel()).finishLimit;
}

}  // namespace

// Book moves, the opening and immediate wins are looked at on every call; only the stages in the
// table are skipped on resuming. A step that answers true ends the generation, otherwise the
// candidates offered so far stay and the next stage adds to them.
bool CandidateGenerator::getCandidateReal() {
    // The rows must follow the order of the `CandidateStage` values, because resuming compares
    // them with `>=`.
    static constexpr std::pair<CandidateStage, Step> STAGES[] = {
        {CandidateStage::WinByFours, &CandidateGenerator::winByFours},
        {CandidateStage::Defence, &CandidateGenerator::defend},
        {CandidateStage::DefenceAgainstFours, &CandidateGenerator::defendAgainstFours},
        {CandidateStage::WinByThrees, &CandidateGenerator::winByThrees},
        {CandidateStage::Attack, &CandidateGenerator::attack},
        {CandidateStage::Fill, &CandidateGenerator::fill},
    };

    // Stays set when a step settles the candidates or a break stops the work; it is cleared only
    // after the last stage has settled nothing.
    _candidates.isUrgent = true;
    // Only a book win ends the generation. Best and losing book moves merely join the list.
    if (offerBookMoves()) return true;
    // The surveys are filled before the stages, which read their special points and their counts
    // of three lines.
    _mySurvey.collect4C3O();
    _opSurvey.collect4C3O();
    if (playOpening() || lacksScores() || has5orMy4OFinishedCandidate()) return true;

    for (const auto& [stage, step] : STAGES) {
        if (_candidates.stage >= stage) continue;
        // Breaks are noticed between stages. One that arrives during `Defence` ends the call
        // before `DefenceAgainstFours` is marked, so the next generator begins with
        // `DefenceAgainstFours`.
        if (SearchSession::isBroken()) return false;
        _candidates.stage = stage;
        if ((this->*step)()) return true;
    }
    _candidates.isUrgent = false;
    return true;
}

bool CandidateGenerator::offerBookMoves() {
    bool hasWin = false;
    // `|=` does not short-circuit, so each winning move is offered even after one was accepted.
    for (const kivoFinishedPos& win : _book.getWinList()) hasWin |= addCandidatePos(win.pos);
    offerAttacks(_book.getBestPosSet());
    for (const kivoFinishedPos& loss : _book.getLoseList()) addCandidatePos(loss.pos);
    return hasWin;
}

bool CandidateGenerator::winByFours() {
    FourSearch search;
    // The follow-up set belongs to `_candidates`, so that `offerThreats` can offer its points in a
    // later stage, even from another generator.
    search.collectFollowUps(_candidates.followUps(), _mySurvey.getSpecailPosList());
    const int steps = search.hasMy4FinishedCandidate(_position);
    if (isAccepted(steps)) takeWin(steps, search.getLine());
    return isAccepted(steps);
}

bool CandidateGenerator::defend() {
    const int opMax = _position.opScores().highest();
    if (opMax < SCORE_FOUR_THREE) return false;

    const int blocks = addAttackPos(SCORE_OPEN_FOUR_AND_THREAT, _position.opScores());
    int defences = 0;
    if (opMax >= SCORE_OPEN_FOUR) {
        // An open three has at most two open-four points, so more than four are more than two threes.
        defences = addDepensPos(SCORE_OPEN_FOUR_AND_THREAT, SCORE_OPEN_FOUR);
        // Asked after the blocks and defences were offered, because `isLostToForbiddenPoint`
        // examines the candidates in the list.
        if (isLostToForbiddenPoint() || blocks > 1 || defences > 4) return concede();
    } else if (opMax >= SCORE_TWO_FOURS) {
        defences = addDepensPos(SCORE_OPEN_FOUR, SCORE_TWO_FOURS);
        if (defences > 1) return concede();
    } else {
        defences = addDepensPos(SCORE_TWO_FOURS, SCORE_FOUR_THREE);
    }
    // With no defence accepted, the later stages still get their turn.
    if (blocks + defences == 0) return false;

    if (opMax < SCORE_OPEN_FOUR) offer(getOpAttackIdx(SCORE_SIDE_THREAT));
    PointSet winPoints;
    if (_position.myScores().highest() >= SCORE_FOUR && findOpWinByFours(winPoints)) {
        offerAttacks(checkContinue4Depense(winPoints));
    }
    // A four forces a reply, so mine are worth trying even under threat.
    offerAllFours();
    return true;
}

// White's open-four point is forbidden to black, whose other defences make no threat in return.
bool CandidateGenerator::isLostToForbiddenPoint() {
    if (!_position.isBlackToMove()) return false;
    const auto isMarked = [&](ScoredPoint point) { return isBlackX(_position.board().getDol(point.pos())); };
    const auto threatens = [&](POS pos) { return _position.myPattern(pos).has(OPEN_THREE_OR_MORE); };
    // With no candidate in the list `none_of` is true, so a marked open-four point alone then
    // means a loss.
    return std::ranges::any_of(_position.opScores().band(SCORE_OPEN_FOUR, SCORE_OPEN_FOUR_AND_THREAT),
                               isMarked) &&
           std::none_of(_candidates.raw.begin(), _candidates.raw.end(), threatens);
}

// Records the loss but still leaves a move to play where one can be found: if no defence was
// accepted, about 2 of the best-scoring points are added. The last candidate stands as the line.
// The answer is true so that `defend` can end the generation with it.
bool CandidateGenerator::concede() {
    _candidates.forcedSteps = LOSS_TO_OPEN_FOUR;
    if (_candidates.raw.empty()) getCandidateNormal(2);
    if (!_candidates.raw.empty()) _candidates.bestLine = {_candidates.raw.back()};
    return true;
}

// Reached when the opponent has fours but `defend` settled nothing. The candidates are then
// limited to the opponent's win points, my fours, and open threes that would gain one of those
// points, besides what is in the list already.
bool CandidateGenerator::defendAgainstFours() {
    PointSet winPoints;
    if (_position.opScores().highest() < SCORE_FOUR || !findOpWinByFours(winPoints)) return false;
    offer(winPoints);
    offerAllFours();
    offerAttacks(addMyOpen3WithDepensPos(winPoints));
    return true;
}

// What the opponent could do if I passed.
bool CandidateGenerator::findOpWinByFours(PointSet& winPoints) const {
    // The pass is played on a separate position, so `_position` keeps its scores. It hands the
    // move to the opponent, whose win the search then finds as \"mine\".
    ThreatPosition passed(_position.board());
    passed.putDolWithRecalcVal(NO_POS, SCORE_FOUR);
    FourSearch search;
    const int steps = search.hasMy4FinishedCandidate(passed);
    // Set even when the answer is false; both callers use the points only after true.
    winPoints = search.getWinPoints();
    return isAccepted(steps);
}

bool CandidateGenerator::winByThrees() {
    ThreeSearch search(_position, _mySurvey);
    const int steps = search.hasMy3FinishedCandidate();
    if (isAccepted(steps)) takeWin(steps, search.getLine());
    return isAccepted(steps);
}

bool CandidateGenerator::attack() {
    const bool hasInitiative = offerThreats() > 0 && (_mySurvey.getThreeLineCnt() > MANY_THREE_LINES ||
                                                      _candidates.raw.size() >= ENOUGH_CANDIDATES);
    if (!hasInitiative && defendAgainstThrees()) return true;
    if (getMoveCount() < MIDDLE_GAME_MOVES && _candidates.raw.size() < ENOUGH_CANDIDATES) offerQuietBands();
    return false;
}

// Answers the number of threes and preparing moves, without the fours.
int CandidateGenerator::offerThreats() {
    const ScoreMap& scores = _position.myScores();
    // The band stops below the fours, which are added further down without being counted, so that
    // fours alone do not pass for the initiative.
    int count = avoidsOpenThrees() ? 0 : addAttackPos(SCORE_OPEN_THREE, scores, SCORE_FOUR);
    count += offerAttacks(_mySurvey.getSpecailPosList(), true);
    count += offerAttacks(_candidates.followUps(), true);
    addAttackPos(SCORE_FOUR, scores);
    // Forbidden points bind black only, so just white can exploit them.
    if (!_position.isBlackToMove()) addBlackXNear();
    return count;
}

// Looks for a win by threes after a pass, with a fresh survey for the opponent, as `_opSurvey`
// belongs to the position before the pass. If there is one, its win points and my fours become
// candidates.
bool CandidateGenerator::defendAgainstThrees() {
    ThreatPosition passed(_position.board());
    passed.putDolWithRecalcVal(NO_POS, SCORE_ANY);
    ThreatSurvey survey(passed, passed.me());
    survey.collect4C3O();
    ThreeSearch search(passed, survey);
    if (!isAccepted(search.hasMy3FinishedCandidate())) return false;

    for (POS pos : search.getWinPoints()) {
        // With a limit of 1, a single open three of the opponent keeps the point out of the attack
        // set, though it remains a candidate.
        if (addCandidatePos(pos)) addAttackCandiIf(pos, 1);
    }
    offerAllFours();
    return true;
}

// The fewer threes there are to be made, the weaker the quiet moves that are worth a look.
void CandidateGenerator::offerQuietBands() {
    const int myLines = _mySurvey.getThreeLineCnt();
    const int opLines = _opSurvey.getThreeLineCnt();
    // The upper bound leaves out the open threes, which `offerThreats` deals with.
    const auto offerFrom = [&](int min) { addAttackPos(min, _position.myScores(), SCORE_OPEN_THREE); };
    if (myLines <= 1 && opLines <= 1) {
        offerFrom(SCORE_TWO_SHAPES);
        offerFrom(CLOSED_THREES_ONLY);
    } else {
        // With 2 lines of mine and none of the opponent's the minimum is 21; with 1 of mine and 2
        // of the opponent's it is 30.
        offerFrom(myLines == 2 && opLines == 0 ? SCORE_TWO_GOOD_SHAPES : SCORE_THREE_SHAPES);
    }
}

// Tops up the list with defences, patterns and well-scored points. It answers false on every path,
// so `getCandidateReal` goes on to clear `isUrgent`.
bool CandidateGenerator::fill() {
    const int myLines = _mySurvey.getThreeLineCnt();
    if (_candidates.raw.size() >= TOO_MANY_CANDIDATES || myLines > MANY_THREE_LINES) return false;

    // With fewer than 3 lines of my own, the opponent's threes and preparing moves matter too.
    if (myLines < MANY_THREE_LINES) {
        addDepensPos(ScoreMap::NO_LIMIT, SCORE_OPEN_THREE);
        offer(_opSurvey.getSpecailPosList(), true);
    }
    if (getMoveCount() < EARLY_MOVES) {
        const POS lastMove = _position.board().getLastPos();
        addPatternCandidatePos(_position.me(), lastMove);
        if (myLines <= 1) addPatternCandidatePos(_position.op(), lastMove);
    }

    int target = FILL_TARGET;
    // With fewer than 3 three lines, 4 stones give a target of 13, 8 stones 10 and 24 stones 16.
    // With exactly 3 lines it stays 10.
    if (myLines < MANY_THREE_LINES && getMoveCount() < OPENING_MOVES) target = OPENING_FILL_TARGET;
    if (myLines < MANY_THREE_LINES && getMoveCount() >= MIDDLE_GAME_MOVES) target = MIDDLE_GAME_FILL_TARGET;
    if (_candidates.raw.size() < target) getCandidateNormal(target - _candidates.raw.size());
    return false;
}
