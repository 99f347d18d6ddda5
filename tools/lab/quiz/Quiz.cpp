/*
 * Sets up boards from keys, reduces positions to comparable texts and gathers a quiz's book moves;
 * whatever rules a quiz out is thrown as a `Flaw`, which `describe` puts into words.
 */
#include "lab/quiz/Quiz.h"

#include "board_ai/keys/flipMgr.h"

namespace lab {

std::string_view describe(Flaw flaw) {
    // Without a default, a compiler can warn when a new flaw has no text. `None` breaks out to the
    // last line.
    switch (flaw) {
        case Flaw::None: break;
        case Flaw::NoRebuild: return "the game cannot set it up";
        case Flaw::FourOnBoard: return "it starts with a four on the board";
        case Flaw::NotEarly: return "it is not an early position";
        case Flaw::NoWin: return "the win does not hold";
        case Flaw::WinsByFours: return "fours alone win it";
        case Flaw::TooHard: return "the proof is too large";
        case Flaw::TooManyLines: return "it has too many lines for the books";
        case Flaw::NoHint: return "the hint shows no winning point";
        case Flaw::WrongAnswers: return "the book's answers are not the proven ones";
        case Flaw::Refused: return "the judge refuses the solution or miscounts it";
        case Flaw::SlowJudge: return "the judge needs too long";
        case Flaw::Alike: return "it shares a position with another quiz";
        case Flaw::Surplus: return "there are enough of its length";
        case Flaw::WrongRow: return "its row is missing or has the wrong counts";
        case Flaw::OutOfOrder: return "it is shorter than the quiz before it";
    }
    return "it is sound";
}

void Quiz::add(const BookMove& move) {
    // The check precedes the write: 200 moves fit, and the next one throws with the quiz
    // unchanged.
    if (_bookMoveCount == _bookMoves.size()) throw Flaw::TooManyLines;
    _bookMoves[_bookMoveCount++] = move;
}

boardDBData::Results Quiz::answers() const {
    boardDBData::Results wins;
    for (const BookMove& move : bookMoves()) {
        // Moves that follow a defence belong to later positions, and slower ones may go to the
        // other book; neither is a first answer.
        if (move.position == position && move.book == BookMove::Book::Wins) wins.push_back(move.win);
    }
    return wins;
}

kivoBoard rebuild(const boardHashData& key, int flip) {
    kivoBoard board;
    // A board that already has a winner leaves nothing to solve, so it is refused like a key that
    // cannot be set up.
    if (!board.setHashMinData(key, flip) || board.getWinner() != KIVO::DOL_INVALID) throw Flaw::NoRebuild;
    return board;
}

bool hasFour(const kivoBoard& board) {
    return std::ranges::any_of(board.getHuristicValues().totals, &evaluate::hasMore4);
}

std::string likenessOf(const PositionKey& position) {
    // All flips of a position form the same set whichever of them one starts from, so the least
    // text is common to them all: "c", "a" and "b" give "a" in any order.
    std::string least = position.getBoxKey(0).strKey();
    for (int flip = 1; flip < flipMgr::FLIP_COUNT; ++flip)
        least = std::min(least, position.getBoxKey(flip).strKey());
    return least;
}

}  // namespace lab
