/*
 * Searches for forced wins by mutual recursion: `wins` picks the attacker's moves, `loses` the
 * defender's, and each stone goes through `after`, which copies the board and charges the budget.
 * The sketch tries few defences and remembers bounds by position; the proof walks the same tree
 * with every legal reply to a three and remembers losses by game record. Budget and memories last
 * as long as the prover, so successive questions on one prover share a single allowance.
 */
#include "lab/quiz/Prover.h"

#include <algorithm>
#include <functional>

using namespace KIVO;

namespace lab {
namespace {

/// A result that took fewer stones is found again sooner than it is stored.
constexpr int kWorthStoring = 4;

/// The points where a stone of the colour would make at least that shape.
PointSet pointsMaking(const kivoBoard& board, TDOLTYPE colour, TDOL_PATTERN weakest) {
    const auto& patterns = board.getHuristicValues().patterns[sideOf(colour)];
    PointSet points;
    for (int code = 0; code < CODE_COUNT; ++code) {
        if (patterns[code].reaches(weakest)) points.insert(POS::fromCode(code));
    }
    return points;
}

// The colour need not be the one to move: the same filter finds the mover's own fives and those
// that the opponent threatens.
PointSet fivesAmong(const kivoBoard& board, TDOLTYPE colour, PointSet points) {
    for (POS pos : points) {
        if (!board.getPattern(colour, pos).makesFive(colour) || !board.isTestPutDol(pos, colour))
            points.erase(pos);
    }
    return points;
}

PointSet fivePoints(const kivoBoard& board, TDOLTYPE colour) {
    return fivesAmong(board, colour, pointsMaking(board, colour, PATTERN_FIVE));
}

/// Those of the points that the side to move may play, the ones that matter most to either side first.
PointList playableByUrgency(const kivoBoard& board, const PointSet& points) {
    // Each rank packs score and point into one number, so that a plain descending sort orders by
    // score and the remainder gives the point back. With scores of 10 for the mover and 5 for the
    // opponent, code 7 ranks as 25 * CODE_COUNT + 7. Equal scores fall to the higher code, which
    // keeps the order repeatable.
    std::array<int, POINT_COUNT> ranks;
    auto end = ranks.begin();
    for (POS pos : points) {
        if (!board.isPlayable(pos)) continue;
        const int mine = board.getPattern(board.getTurn(), pos).calcScore(true);
        const int theirs = board.getPattern(opponentOf(board.getTurn()), pos).calcScore(true);
        *end++ = (2 * mine + theirs) * CODE_COUNT + pos.code();
    }
    std::sort(ranks.begin(), end, std::greater());

    PointList moves;
    std::for_each(ranks.begin(), end, [&](int rank) { moves.push_back(POS::fromCode(rank % CODE_COUNT)); });
    return moves;
}

// Expects at least one five. An empty list then means that the four cannot be stopped: either
// there are several fives, or the only point is closed to the side to move.
PointList blockOf(const kivoBoard& board, const PointSet& fives) {
    return fives.size() == 1 && board.isPlayable(*fives.begin()) ? PointList{*fives.begin()} : PointList();
}

/// The block of a four if there is one to block, and the given points otherwise.
PointList blockOr(const kivoBoard& board, const PointSet& points) {
    const PointSet fives = fivePoints(board, opponentOf(board.getTurn()));
    return fives.empty() ? playableByUrgency(board, points) : blockOf(board, fives);
}

PointSet pointsOfBothMaking(const kivoBoard& board, TDOL_PATTERN weakest) {
    return pointsMaking(board, DOL_BLACK, weakest) | pointsMaking(board, DOL_WHITE, weakest);
}

/// The least odd length that is accepted; 0 for none.
template <class Accepts>
int leastPlies(int maxPlies, Accepts accepts) {
    // The attacker plays the first ply and the last, so only odd lengths make sense: a maximum of
    // 7 tries 1, 3, 5 and 7. Going upwards makes the first success the shortest.
    for (int plies = 1; plies <= maxPlies; plies += 2) {
        if (accepts(plies)) return plies;
    }
    return 0;
}

}  // namespace

int Prover::shortestWin(const kivoBoard& board, int maxPlies) {
    const int guess = guessShortestWin(board, maxPlies);
    if (guess == 0) return 0;
    // A proof at some length needs the sketch to agree at that length, so nothing below the guess
    // can hold. With a guess of 5 and a maximum of 9, the proof is tried at 5, 7 and 9.
    return leastPlies(maxPlies,
                      [&](int plies) { return plies >= guess && wins(board, plies, Rigour::Proof); });
}

int Prover::guessShortestWin(const kivoBoard& board, int maxPlies) {
    // Fours run out by themselves, so one deep search is the quickest way to learn that there is no win.
    if (_attack == Attack::Fours && !wins(board, maxPlies, Rigour::Sketch)) return 0;
    return leastPlies(maxPlies, [&](int plies) { return wins(board, plies, Rigour::Sketch); });
}

bool Prover::winsWith(const kivoBoard& board, POS move, int plies) {
    if (plies < 1 || !board.isPlayable(move)) return false;
    const kivoBoard next = after(board, move);
    if (next.getWinner() != DOL_INVALID) return true;
    // Passing false for `needsThreat` lets the sketch consider a quiet first move instead of
    // rejecting it. The cheap sketch stands first, so that most of the cost of a proof is spared
    // when it already finds a defence.
    return loses(next, plies - 1, Rigour::Sketch, false) && loses(next, plies - 1, Rigour::Proof, false);
}

int Prover::shortestWinWith(const kivoBoard& board, POS move, int maxPlies) {
    return leastPlies(maxPlies, [&](int plies) { return winsWith(board, move, plies); });
}

PointList Prover::attacks(const kivoBoard& board) const {
    // The plies left play no part here, so this can offer threes where `wins` would look at fours
    // only.
    const TDOL_PATTERN weakest = _attack == Attack::Fours ? PATTERN_CLOSED_FOUR : PATTERN_OPEN_THREE;
    return blockOr(board, pointsMaking(board, board.getTurn(), weakest));
}

// A three is stopped on a point where it would become a four, or delayed by a four of the defender.
PointList Prover::likelyDefences(const kivoBoard& board) {
    return blockOr(board, pointsOfBothMaking(board, PATTERN_CLOSED_FOUR));
}

bool Prover::wins(const kivoBoard& board, int plies, Rigour rigour) {
    // A three needs five plies: the three, a defence, the four, its block and the five. With three
    // plies left only fours are worth a look.
    const bool triesThrees = _attack == Attack::ThreesAndFours && plies >= kWinByThree;
    const PointSet threats =
        pointsMaking(board, board.getTurn(), triesThrees ? PATTERN_OPEN_THREE : PATTERN_CLOSED_FOUR);
    if (!fivesAmong(board, board.getTurn(), threats).empty()) return plies >= 1;
    if (plies < kWinByFour) return false;

    // When the defender has a four, its block replaces all threats, even if it makes none itself;
    // `loses` then tells whether the attack goes on.
    const PointList moves = blockOr(board, threats);
    return rigour == Rigour::Sketch ? sketchWins(board, moves, plies) : anyWins(board, moves, plies, rigour);
}

bool Prover::sketchWins(const kivoBoard& board, const PointList& moves, int plies) {
    // The bounds settle every length outside the gap between them. After a failure at 5 and a win
    // at 9, only 7 still needs a search, and its result narrows the gap.
    if (const auto known = _sketched.find(board.getKey()); known != _sketched.end()) {
        if (plies <= known->second.notWithin) return false;
        if (plies >= known->second.within) return true;
    }
    // The budget spent, nested searches included, measures the effort. Running out of it throws
    // past the store below, so no unfinished result is remembered.
    const std::int64_t budgetBefore = _budget;
    const bool isWon = anyWins(board, moves, plies, Rigour::Sketch);
    if (budgetBefore - _budget >= kWorthStoring) {
        Bounds& bounds = _sketched[board.getKey()];
        (isWon ? bounds.within : bounds.notWithin) = plies;
    }
    return isWon;
}

bool Prover::anyWins(const kivoBoard& board, const PointList& moves, int plies, Rigour rigour) {
    return std::any_of(moves.begin(), moves.end(), [&](POS move) {
        const kivoBoard next = after(board, move);
        return loses(next, plies - 1, Rigour::Sketch) &&
               (rigour == Rigour::Sketch || loses(next, plies - 1, rigour));
    });
}

bool Prover::loses(const kivoBoard& board, int plies, Rigour rigour, bool needsThreat) {
    // The defender loses in two plies at the least, a reply and the five, and never while holding
    // a five of its own.
    if (plies < kWinByFour - 1 || !fivePoints(board, board.getTurn()).empty()) return false;
    // Whatever is not the one block loses at once: no stone spoils a five but the one on its point.
    const PointSet fives = fivePoints(board, opponentOf(board.getTurn()));
    if (!fives.empty()) return allLose(board, blockOf(board, fives), plies, rigour);

    if (_attack == Attack::Fours || plies < kWinByThree - 1) return false;
    if (rigour == Rigour::Proof) return everyMoveLoses(board, plies);
    if (isThreatened(board)) return allLose(board, likelyDefences(board), plies, rigour);
    if (needsThreat) return false;
    PointList quietDefences = playableByUrgency(board, pointsOfBothMaking(board, PATTERN_CLOSED_THREE));
    // The pass stands for all replies that change nothing nearby, so a quiet move must also win
    // when it is ignored.
    quietDefences.push_back(NO_POS);
    return allLose(board, quietDefences, plies, rigour);
}

// Lets the defender pass and asks whether the attacker could then win by a four.
bool Prover::isThreatened(const kivoBoard& board) {
    return wins(after(board, NO_POS), kWinByFour, Rigour::Sketch);
}

bool Prover::everyMoveLoses(const kivoBoard& board, int plies) {
    const std::string record = board.getGiboData();
    // A loss within 4 plies is also one within 6, so a stored length answers for itself and
    // anything longer. Failures are not stored.
    if (const auto known = _lostWithin.find(record); known != _lostWithin.end() && known->second <= plies)
        return true;

    PointSet everywhere;
    for (int code = 0; code < CODE_COUNT; ++code) everywhere.insert(POS::fromCode(code));
    const PointList moves = playableByUrgency(board, everywhere);
    // With no move to play, `allLose` would be true of nothing at all. There is no five to fear at
    // this point, so that must not count as a loss.
    if (moves.empty() || !allLose(board, moves, plies, Rigour::Proof)) return false;
    _lostWithin[record] = plies;
    return true;
}

// An empty list counts as lost, which is how an unstoppable four from `blockOf` becomes a win.
bool Prover::allLose(const kivoBoard& board, const PointList& moves, int plies, Rigour rigour) {
    return std::all_of(moves.begin(), moves.end(),
                       [&](POS move) { return wins(after(board, move), plies - 1, rigour); });
}

// Passes are charged like stones. A budget of 1000 covers 1000 calls, and each one after that
// throws, so an exhausted prover stays exhausted.
kivoBoard Prover::after(const kivoBoard& board, POS move) {
    if (--_budget < 0) throw OutOfBudget();
    kivoBoard next = board;
    next.putDol(move);
    return next;
}

}  // namespace lab
