#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "board_ai/board/kivoBoard.h"
#include "board_ai/books/boardDBData.h"
#include "board_ai/books/kivoQuizDB.h"

namespace lab {

inline constexpr std::array kQuizTypes{QUIZ_VCF, QUIZ_VCT, QUIZ_IVC};

/// Why a position is no good as a quiz. Whatever finds one throws it.
enum class Flaw {
    None,
    NoRebuild,
    FourOnBoard,
    NotEarly,
    NoWin,
    WinsByFours,
    TooHard,
    TooManyLines,
    NoHint,
    WrongAnswers,
    Refused,
    SlowJudge,
    Alike,
    Surplus,
    WrongRow,
    OutOfOrder,
};

std::string_view describe(Flaw flaw);

/// A proven move, on its way into one of the books.
struct BookMove {
    enum class Book { Wins, BestMoves };

    PositionKey position;
    kivoFinishedPos win;
    Book book = Book::Wins;
};

/// A proven quiz. It is flat, so that a worker can hand it back.
class Quiz {
public:
    _TQUIZTYPE type = QUIZ_VCF;
    SQUIZ_DATA data;
    /// The stones where the game puts them, unflipped.
    PositionKey position;
    /// How many threats there are to start with: the more, the harder to find the right one.
    int choices = 0;

    std::span<const BookMove> bookMoves() const { return std::span(_bookMoves).first(_bookMoveCount); }
    /// Throws `Flaw::TooManyLines` for one more than a quiz may add to the books.
    void add(const BookMove& move);

    /// The first moves that the win/lose book is to hold.
    boardDBData::Results answers() const;

private:
    static constexpr int kMaxBookMoves = 200;

    std::array<BookMove, kMaxBookMoves> _bookMoves;
    std::size_t _bookMoveCount = 0;
};

/// The board that the game sets up for a key. Throws `Flaw::NoRebuild`.
kivoBoard rebuild(const boardHashData& key, int flip);

/// Whether either side is one stone short of five.
bool hasFour(const kivoBoard& board);

/// The same text for a position, its mirror images and its shifts.
std::string likenessOf(const PositionKey& position);

}  // namespace lab
