// The simple generator, and the steps that both generators take.

#include "board_ai/candidates/CandidateGenerator.h"

using namespace KIVO;

namespace {

constexpr int SIMPLE_FILL_TARGET = 7;
constexpr int WIN_AT_ONCE = 1;
constexpr int LOSS_TO_FIVE = 2;
constexpr int WIN_BY_OPEN_FOUR = 3;

}  // namespace

// The steps run in order and the first that settles the candidates stops the rest. The steps that
// read the highest scores are reached only when both sides have scores.
bool CandidateGenerator::getCandidateRealSimple() {
    _candidates.isUrgent = playOpening() || lacksScores() || has5orMy4OFinishedCandidate() ||
                           addAttackPos(SCORE_FOUR, _position.myScores()) > 0 || answerSimply();
    // Candidates already in the list count towards the target: with 2 there, 5 more are asked for.
    if (!_candidates.isUrgent) getCandidateNormal(SIMPLE_FILL_TARGET - _candidates.raw.size());
    return true;
}

// Answers the opponent's strongest kind of threat and leaves the weaker bands alone: the upper
// bound of each band is the threshold of the next.
bool CandidateGenerator::answerSimply() {
    const int opMax = _position.opScores().highest();
    if (opMax < SCORE_FOUR_THREE) return false;
    if (opMax < SCORE_TWO_FOURS) return addDepensPos(SCORE_TWO_FOURS, SCORE_FOUR_THREE) > 0;
    if (opMax < SCORE_OPEN_FOUR) return addDepensPos(SCORE_OPEN_FOUR, SCORE_TWO_FOURS) > 0;
    // Kept apart from the return expression so that blocks and defences are both offered; joining
    // the calls with `||` would skip the defences after a block.
    const int blocks = addAttackPos(SCORE_OPEN_FOUR_AND_THREAT, _position.opScores());
    return blocks + addDepensPos(SCORE_OPEN_FOUR_AND_THREAT, SCORE_OPEN_FOUR) > 0;
}

bool CandidateGenerator::playOpening() {
    if (getMoveCount() > 1) return false;
    const POS first = _position.board().getLastPos();
    if (first.isInvalid()) return addCandidatePos(CENTER_POS);

    // The reply goes to the next row, or to the previous one when the stone is on the last row.
    const int row = first.y + 1 < BOARD_SIZE ? first.y + 1 : first.y - 1;
    PointList replies{{first.x, row}, {first.x + 1, row}};
    replies.shuffle();
    // At most one reply is added. A stone in the last column has its diagonal reply off the board;
    // that one is refused and the other is taken.
    return addCandidatePos(replies[0]) || addCandidatePos(replies[1]);
}

bool CandidateGenerator::lacksScores() const {
    return _position.myScores().empty() || _position.opScores().empty();
}

// The order is the rule of the game: my five wins before the opponent's, but the opponent's five
// comes before my open four. An open four takes 3 plies: the four, a reply, the five.
bool CandidateGenerator::has5orMy4OFinishedCandidate() {
    const int myMax = _position.myScores().highest();
    if (myMax < SCORE_FIVE && _position.opScores().highest() >= SCORE_FIVE) {
        blockFive();
        return true;
    }
    if (myMax < SCORE_TWO_FOURS) return false;
    takeWin(myMax >= SCORE_FIVE ? WIN_AT_ONCE : WIN_BY_OPEN_FOUR,
            {_position.myScores().band(myMax).front().pos()});
    return true;
}

// The line must hold at least one point, since its first becomes the candidate.
void CandidateGenerator::takeWin(int steps, const PointList& line) {
    _candidates.forcedSteps = steps;
    _candidates.bestLine = line;
    addCandidatePos(line.front());
}

void CandidateGenerator::blockFive() {
    const ScoreMap::Band fives = _position.opScores().band(SCORE_FIVE);
    POS move = offerFirstOf(fives);
    if (!move.isInvalid()) _candidates.attackSet().insert(move);
    // True when no second five point was tried. If the first of two is refused and the second
    // accepted, this is false and the loss is recorded.
    const bool triedOnlyOne = fives.size() == 1 || move == fives.front().pos();
    if (triedOnlyOne && !_candidates.raw.empty()) return;

    // A five point was refused, so the game is lost; the move is only for form's sake.
    _candidates.forcedSteps = LOSS_TO_FIVE;
    if (move.isInvalid()) move = offerFirstOf(_position.myScores().band(SCORE_ANY));
    if (!move.isInvalid()) _candidates.bestLine = {move};
}

POS CandidateGenerator::offerFirstOf(ScoreMap::Band points) {
    for (ScoredPoint point : points) {
        if (addCandidatePos(point.pos())) return point.pos();
    }
    return NO_POS;
}
