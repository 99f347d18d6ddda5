#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class kivoBoard;

namespace KIVO {

inline constexpr int BOARD_SIZE = 15;
inline constexpr int POINT_COUNT = BOARD_SIZE * BOARD_SIZE;
/// One more than the highest `POS::code` of a point on the board.
inline constexpr int CODE_COUNT = BOARD_SIZE * 16;

/// What a cell holds. A mark stands on an empty point and forbids it to black.
enum TDOLTYPE : int {
    DOL_INVALID = -1,  ///< Off the board, or no colour.
    DOL_EMPTY = 0,
    DOL_BLACK = 1,
    DOL_WHITE = 2,
    DOL_EMPTY_MARKER = 100,  ///< Board view only.
    DOL_DOUBLE_THREE = 101,
    DOL_DOUBLE_FOUR = 102,
    DOL_OVERLINE = 103,
    DOL_BLACK_HINT = 104,  ///< Board view only.
    DOL_WHITE_HINT = 105,  ///< Board view only.
};

inline constexpr std::array COLOURS{DOL_BLACK, DOL_WHITE};

constexpr bool isStone(int cell) {
    return cell == DOL_BLACK || cell == DOL_WHITE;
}

constexpr bool isBlackX(int cell) {
    return cell >= DOL_DOUBLE_THREE && cell <= DOL_OVERLINE;
}

constexpr TDOLTYPE opponentOf(TDOLTYPE colour) {
    return colour == DOL_BLACK ? DOL_WHITE : DOL_BLACK;
}

/// 0 for black, 1 for white.
constexpr int sideOf(TDOLTYPE colour) {
    return colour - DOL_BLACK;
}

constexpr TDOLTYPE colourToMove(int moveCount) {
    return moveCount % 2 == 0 ? DOL_BLACK : DOL_WHITE;
}

/// The four lines through a point. `DIR_NONE` stands for none of them, or for all.
enum TDIRTYPE : int { DIR_HORIZONTAL, DIR_VERTICAL, DIR_ANTI_DIAGONAL, DIR_DIAGONAL, DIR_NONE };

inline constexpr std::array DIRECTIONS{DIR_HORIZONTAL, DIR_VERTICAL, DIR_ANTI_DIAGONAL, DIR_DIAGONAL};

/// A point: column x and row y. One off the board is no point, and a pass in a move list. Points are ordered
/// by x, then y.
struct POS {
    int x = -1;
    int y = -1;

    constexpr POS() = default;
    constexpr POS(int column, int row) : x(column), y(row) {}

    /// The point of a move code, x * 16 + y.
    static constexpr POS fromCode(int code) { return {code >> 4, code & 15}; }
    constexpr int code() const { return x * 16 + y; }

    constexpr bool isInvalid() const { return x < 0 || x >= BOARD_SIZE || y < 0 || y >= BOARD_SIZE; }

    constexpr auto operator<=>(const POS&) const = default;
    constexpr POS operator+(POS other) const { return {x + other.x, y + other.y}; }
    constexpr POS operator-(POS other) const { return {x - other.x, y - other.y}; }
    constexpr POS operator*(int factor) const { return {x * factor, y * factor}; }

    /// The point so many steps along a line; a negative count goes back.
    constexpr POS moved(TDIRTYPE dir, int steps) const;

    /// "(7,7)".
    std::string log() const;
    /// "[H8]".
    std::string posStr() const;

    /// Reads hexadecimal digits; any other character counts as 0.
    static int hex2dec(std::string_view digits);

    /// The number of king's moves between two points.
    static constexpr int getGap(POS a, POS b) {
        return std::max({a.x - b.x, b.x - a.x, a.y - b.y, b.y - a.y});
    }

    /// The line that joins this point to another; `DIR_NONE` for itself.
    constexpr TDIRTYPE getDir(POS other) const { return other == *this ? DIR_NONE : getDir(other, other); }

    /// The line on which this point and two others lie.
    constexpr TDIRTYPE getDir(POS a, POS b) const {
        if (x == a.x && x == b.x) return DIR_VERTICAL;
        if (y == a.y && y == b.y) return DIR_HORIZONTAL;
        if (x - y == a.x - a.y && x - y == b.x - b.y) return DIR_DIAGONAL;
        if (x + y == a.x + a.y && x + y == b.x + b.y) return DIR_ANTI_DIAGONAL;
        return DIR_NONE;
    }

    /// Whether `other` is no point or lies within n cells. With `onLine` it must also share a line with this
    /// point, with no stone of `blocker` between the two.
    bool isNearPos(int n, POS other, bool onLine, TDOLTYPE blocker, const kivoBoard& board) const;

    /// Packs a point relative to a box into a byte; a negative coordinate v is stored as 15 - |v|.
    std::uint8_t oneByteFromRPos() const;
    /// Unpacks such a byte for a box of the given size.
    void setOneByteRPos(std::uint8_t byte, int width, int height);
};

inline constexpr POS NO_POS{-1, -1};
inline constexpr POS CENTER_POS{BOARD_SIZE / 2, BOARD_SIZE / 2};
inline constexpr std::array<POS, 4> DIR_STEPS{{{1, 0}, {0, 1}, {1, -1}, {1, 1}}};

constexpr POS POS::moved(TDIRTYPE dir, int steps) const {
    return *this + DIR_STEPS[dir] * steps;
}

}  // namespace KIVO

template <>
struct std::hash<KIVO::POS> {
    std::size_t operator()(KIVO::POS pos) const { return static_cast<std::size_t>(pos.x * 256 + pos.y); }
};
