/*
 * Plays moves, takes them back and clears the board. A stone goes through two steps: placeStone
 * updates cells, line words, key and listener, then evaluateMove brings shapes, marks, line values
 * and the winner up to date from them. The side to move follows from the move count in the key, so
 * the mover has to be read before a move is appended.
 */
#include "board_ai/board/kivoBoard.h"

#include "board_ai/board/GameRecord.h"

using namespace KIVO;

void kivoBoard::clear() {
    // Has to come first: the marks that it takes off and reports are listed in _values.
    clearStones();
    _values.clear();
}

bool kivoBoard::putDol(const POS& pos, bool noEval) {
    if (getDolCnt() == MAX_MOVES) return false;
    if (pos.isInvalid()) {
        appendMove(pos);
        return true;
    }
    if (!isPlayable(pos)) return false;

    const TDOLTYPE mover = getTurn();
    placeStone(pos);
    if (!noEval) evaluateMove(pos, mover);
    return true;
}

POS kivoBoard::undo(int n) {
    std::vector<POS> moves = getMoves();
    // With 10 moves and n = 3, 7 are kept and moves[7], the earliest of those removed, is the
    // answer. A negative n removes nothing.
    const int kept = getDolCnt() - std::clamp(n, 0, getDolCnt());
    const POS lastTaken = kept < getDolCnt() ? moves[kept] : POS{0, 0};
    moves.resize(kept);

    // A black three depends on the order in which its neighbours were analysed, so only playing the moves
    // again gives the very shapes and marks that an opponent's board has.
    kivoBoard replayed;
    for (POS move : moves) {
        if (move.isInvalid()) {
            replayed.appendMove(move);
            continue;
        }
        const TDOLTYPE mover = replayed.getTurn();
        replayed.placeStone(move);
        replayed.evaluateMove(move, mover);
    }

    // Needs the old _values, whose marks it reports as gone, so the new ones are assigned only
    // afterwards.
    clearStones();
    for (POS move : moves) putDol(move, true);

    _values = replayed._values;
    for (POS pos : replayed.getBlackXList()) setBlackX(pos, replayed.getDol(pos));
    return lastTaken;
}

std::vector<POS> kivoBoard::getMoves() const {
    std::vector<POS> moves(getDolCnt());
    for (int i = 0; i < getDolCnt(); ++i) moves[i] = getMove(i);
    return moves;
}

std::string kivoBoard::getGiboData() const {
    return GameRecord::write(getMoves());
}

bool kivoBoard::is4(const POS& pos) const {
    if (pos.isInvalid()) return false;
    const int lastSide = sideOf(opponentOf(getTurn()));
    return std::ranges::any_of(DIRECTIONS, [&](TDIRTYPE dir) {
        const int index = evaluate::getIdx(pos, dir);
        return index >= 0 && _values.lines[lastSide][dir][index].hasMore4();
    });
}

// Keeps cells and line words in step. A mark is no stone, so the line words show a marked point as
// empty.
void kivoBoard::setCell(POS pos, TDOLTYPE value) {
    std::int8_t& cell = _cells[pos.code()];
    if (isStone(cell)) _lines.toggle(pos, static_cast<TDOLTYPE>(cell));
    if (isStone(value)) _lines.toggle(pos, value);
    cell = static_cast<std::int8_t>(value);
}

void kivoBoard::appendMove(POS pos) {
    // The count that gives the index comes from _key, so the move is stored before the key
    // advances.
    _moves[getDolCnt()] = PointList::encode(pos);
    _key = _key.after(pos);
}

void kivoBoard::placeStone(POS pos) {
    const TDOLTYPE mover = getTurn();
    setCell(pos, mover);
    appendMove(pos);
    _values.marks.erase(pos);
    notify(pos, mover);
}

void kivoBoard::evaluateMove(POS pos, TDOLTYPE mover) {
    // Reads the shape worked out before the stone came, so it must precede the erasure. A winning
    // move leaves all other shapes and the line values as they were.
    const bool wins = getPattern(mover, pos).makesFive(mover);
    _values.erasePatternInPos(pos);
    if (wins) {
        _nWinner = mover;
        return;
    }
    calcPatterns(pos);
    calcLineValues(pos);
}

void kivoBoard::clearStones() {
    static constexpr BoardLines EMPTY_LINES;
    _key = {};
    _lines = EMPTY_LINES;
    _nTestCells = 0;
    _nWinner = DOL_INVALID;
    _cells = {};
    clearAllBlackXOnBoard();
}

void kivoBoard::replay(const std::vector<POS>& moves) {
    clear();
    for (POS move : moves) putDol(move);
}
