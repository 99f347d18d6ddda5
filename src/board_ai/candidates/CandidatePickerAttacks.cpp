// Candidates that attack or build.

#include "board_ai/board/TestStones.h"
#include "board_ai/candidates/CandidatePicker.h"

using namespace KIVO;

namespace {

constexpr int SCORE_BROKEN_FOUR_ALONE = 1099;

/// The points that go well with two adjacent stones, as offsets from the first.
struct PairShape {
    POS second;
    std::initializer_list<POS> offsets;
};

// The four entries name each direction once, so an adjacent pair is found from just one of its
// ends. No offset lies on the pair's own line. The second shape mirrors the first in x, and the
// last is the third with x and y swapped, so a change to one belongs in its twin.
const PairShape PAIR_SHAPES[] = {
    {{1, 1}, {{2, 0}, {2, 1}, {0, 1}, {1, 0}, {0, 2}, {1, 2}, {-1, 1}, {-1, 0}, {1, -1}, {0, -1}}},
    {{-1, 1}, {{-2, 0}, {-2, 1}, {0, 1}, {-1, 0}, {0, 2}, {-1, 2}, {1, 1}, {1, 0}, {-1, -1}, {0, -1}}},
    {{1, 0}, {{1, 1}, {1, -1}, {1, 2}, {1, -2}, {0, 1}, {0, -1}, {0, 2}, {0, -2}}},
    {{0, 1}, {{1, 0}, {1, 1}, {-1, 0}, {-1, 1}, {2, 0}, {2, 1}, {-2, 0}, {-2, 1}}},
};
constexpr int PAIR_RADIUS = 5;

}  // namespace

// Returns a tally, not the exact number of accepted points, yet 0 only when none was accepted.
// With the floor at SCORE_OPEN_FOUR_AND_THREAT, two accepted points that both satisfy isAttack4Pos
// leave counted at 0, and the result is 1.
int CandidatePicker::addAttackPos(int min, const ScoreMap& scores, int max) {
    // ALL_FOURS shares its floor with SCORE_FOUR, but min itself goes on to isWorthAttacking, so
    // the lonely-four test is skipped.
    const int floor = min == ALL_FOURS ? SCORE_FOUR : min;
    bool addedAny = false;
    int counted = 0;
    for (ScoredPoint point : scores.band(floor, max)) {
        const POS pos = point.pos();
        if (!isWorthAttacking(pos, min) || !addCandidatePos(pos, min != ALL_FOURS)) continue;
        addedAny = true;
        if (floor == SCORE_FOUR || floor == SCORE_OPEN_THREE) _candidates.attackSet().insert(pos);
        if (floor == SCORE_OPEN_FOUR_AND_THREAT) {
            addAttackCandiIf(pos, 2);
            if (isAttack4Pos(pos)) continue;
        }
        ++counted;
    }
    return std::max(counted, int{addedAny});
}

bool CandidatePicker::isWorthAttacking(POS pos, int min) {
    if (min == CLOSED_THREES_ONLY) return _position.myPattern(pos).reaches(PATTERN_CLOSED_THREE);
    // The score is compared for equality, so a four that scores even one more is not lonely. A
    // lonely four is dropped for black; white keeps it if the block would hurt black.
    const bool isLonelyFour = min == SCORE_FOUR &&
                              _position.board().getScore(_position.me(), pos) == SCORE_BROKEN_FOUR_ALONE &&
                              countStonesAround(pos) < 2;
    return !isLonelyFour || (!_position.isBlackToMove() && blockInvitesBlackThree(pos));
}

// Black's block would turn one of its three points, where white attacks too, into a double three.
bool CandidatePicker::blockInvitesBlackThree(POS four) {
    // Reached only with white to move, so opPattern is black's view and myPattern white's.
    kivoBoard& board = _position.board();
    const POS block = _position.myPattern(four).getFourAnswer(four);
    for (TDIRTYPE dir : DIRECTIONS) {
        if (!OPEN_TWOS.contains(_position.opPattern(block).kind(dir))) continue;
        for (int offset : {-2, -1, 1, 2}) {
            const POS pos = block.moved(dir, offset);
            const bool isContested =
                _position.opPattern(pos).has(OPEN_THREES) && _position.myPattern(pos).has(OPEN_THREE_OR_MORE);
            if (!isContested) continue;
            // The block goes down before pos is tried, because the recount must see both black
            // stones.
            TestStones stones(board, DOL_BLACK, {block});
            if (stones.tryPut(DOL_BLACK, {pos}) &&
                evaluate::calcCount(DOL_BLACK, board, pos, dir).open(3) > 0) {
                return true;
            }
        }
    }
    return false;
}

// The limit is exclusive: with n = 2 one open three of the opponent is tolerated, and with n = 0
// the call refuses before it touches the attack set. A false answer alone does not tell whether
// pos joined the set.
bool CandidatePicker::addAttackCandiIf(POS pos, int n) {
    const evaluate& opTotal = _position.board().getHuristicValues().totals[sideOf(_position.op())];
    if (opTotal.hasMore4() || opTotal.open(3) >= n) return false;
    // Any point joins while the opponent is quiet enough; the answer says whether it attacks.
    _candidates.attackSet().insert(pos);
    return _position.myPattern(pos).has(OPEN_THREE_OR_MORE) || _mySurvey.getSpecailPosList().contains(pos) ||
           _candidates.followUps().contains(pos);
}

int CandidatePicker::addBlackXNear() {
    const kivoBoard& board = _position.board();
    int accepted = 0;
    for (POS marked : board.getBlackXList()) {
        for (TDIRTYPE dir : DIRECTIONS) {
            if (OPEN_THREES.contains(board.getPattern(DOL_BLACK, marked).kind(dir))) continue;
            for (POS pos : {marked.moved(dir, 1), marked.moved(dir, -1)}) {
                if (board.getDol(pos) == DOL_EMPTY &&
                    board.getPattern(DOL_WHITE, pos).reaches(PATTERN_CLOSED_THREE)) {
                    accepted += addCandidatePos(pos);
                }
            }
        }
    }
    return accepted;
}

void CandidatePicker::addPatternCandidatePos(TDOLTYPE colour, POS centre) {
    const kivoBoard& board = _position.board();
    for (POS stone : board.getStones(colour)) {
        if (POS::getGap(stone, centre) > PAIR_RADIUS) continue;
        for (const PairShape& pair : PAIR_SHAPES) {
            // A pair shut in at both ends is passed over: for stones on (7,7) and (8,8), (9,9) or
            // (6,6) must be empty.
            const bool canGrow = board.getDol(stone + pair.second * 2) == DOL_EMPTY ||
                                 board.getDol(stone - pair.second) == DOL_EMPTY;
            if (board.getDol(stone + pair.second) != colour || !canGrow) continue;
            for (POS offset : pair.offsets) addCandidatePos(stone + offset, true);
        }
    }
}
