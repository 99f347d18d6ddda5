/*
 * Searches for wins in which the attacker plays four after four and the defender must block each
 * one. wins and winsWithFour call each other with two plies fewer each time, and share _refuted,
 * which lets one solver reuse failures across calls.
 */
#include "lab/measure/FourSolver.h"

using namespace KIVO;

namespace lab {
namespace {

template <class Predicate>
PointList pointsWhere(Predicate holds) {
    PointList points;
    for (int code = 0; code < CODE_COUNT; ++code) {
        if (holds(POS::fromCode(code))) points.push_back(POS::fromCode(code));
    }
    return points;
}

PointList fivePoints(const kivoBoard& board, TDOLTYPE colour) {
    return pointsWhere([&](POS pos) { return board.getPattern(colour, pos).makesFive(colour); });
}

}  // namespace

int FourSolver::shortestWin(const kivoBoard& board, int maxPlies) {
    // Trying the full length first settles the hopeless case and guarantees that the loop ends.
    // Lengths are odd because the attacker moves first and last: a five at once is 1, and four,
    // block, five is 3.
    if (!wins(board, maxPlies)) return 0;
    int plies = 1;
    while (!wins(board, plies)) plies += 2;
    return plies;
}

bool FourSolver::everyDefenceLoses(const kivoBoard& board, int maxPlies) {
    const TDOLTYPE defender = board.getTurn();
    if (!fivePoints(board, defender).empty()) return false;

    const PointList defences = pointsWhere([&](POS pos) { return board.isPlayable(pos); });
    return std::all_of(defences.begin(), defences.end(), [&](POS defence) {
        kivoBoard next = board;
        next.putDol(defence);
        if (wins(next, maxPlies)) return true;
        const PointList threats = fivePoints(next, defender);
        // A defence that threatens a single five makes the attacker block it, after which the
        // defender is to move again and the same question is asked anew. With no such threat, or
        // with several, the defence holds.
        return threats.size() == 1 && next.putDol(threats.front()) && everyDefenceLoses(next, maxPlies);
    });
}

bool FourSolver::wins(const kivoBoard& board, int plies) {
    const TDOLTYPE attacker = board.getTurn();
    if (!fivePoints(board, attacker).empty()) return true;
    // Without a five at hand a win takes at least 3 plies. A refutation for 7 also answers for 5,
    // while a new position reads as 0 and so is searched.
    if (plies < 3 || _refuted[board.getKey()] >= plies) return false;

    const PointList fours =
        pointsWhere([&](POS pos) { return board.getPattern(attacker, pos).reaches(PATTERN_CLOSED_FOUR); });
    if (std::any_of(fours.begin(), fours.end(), [&](POS four) { return winsWithFour(board, four, plies); }))
        return true;
    _refuted[board.getKey()] = plies;
    return false;
}

// The board is taken by value, so the caller can try each four from the same position.
bool FourSolver::winsWithFour(kivoBoard board, POS four, int plies) {
    const TDOLTYPE attacker = board.getTurn();
    if (!board.putDol(four) || !fivePoints(board, opponentOf(attacker)).empty()) return false;
    const PointList threats = fivePoints(board, attacker);
    if (threats.empty()) return false;
    // Two five points cannot both be blocked, and a block that putDol refuses wins as well.
    // Otherwise the four and its block use up two plies, so a win within 7 needs one within 5 from
    // here.
    return threats.size() > 1 || !board.putDol(threats.front()) || wins(board, plies - 2);
}

}  // namespace lab
