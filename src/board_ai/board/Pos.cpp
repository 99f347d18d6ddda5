/*
 * Implements the text forms of a point, the nearness test that looks for blocking stones, and the
 * packing of box-relative coordinates into a byte.
 */
#include "board_ai/board/Pos.h"

#include <charconv>

#include "board_ai/board/kivoBoard.h"

namespace KIVO {
namespace {

constexpr int NIBBLE_MAX = 15;

int toNibble(int coordinate) {
    // -1 is stored as 14, the same nibble as coordinate 14; the box size settles which one is
    // meant on reading.
    return (coordinate < 0 ? NIBBLE_MAX + coordinate : coordinate) & NIBBLE_MAX;
}

// A nibble outside the box is read as whichever lies nearer to it: a place beyond its end or before its
// start.
int fromNibble(int nibble, int extent) {
    // For an extent of 5, nibble 14 reads as -1 and nibble 6 stays 6; a tie counts as beyond the
    // end.
    const bool isBefore = nibble >= extent && NIBBLE_MAX - nibble < nibble - extent;
    return isBefore ? nibble - NIBBLE_MAX : nibble;
}

}  // namespace

std::string POS::log() const {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string POS::posStr() const {
    return std::string{'[', static_cast<char>('A' + x)} + std::to_string(y + 1) + "]";
}

int POS::hex2dec(std::string_view digits) {
    unsigned value = 0;
    for (const char& character : digits) {
        unsigned digit = 0;
        // On a character that is no digit, from_chars leaves `digit` at 0.
        std::from_chars(&character, &character + 1, digit, 16);
        value = value * 16 + digit;
    }
    return static_cast<int>(value);
}

bool POS::isNearPos(int n, POS other, bool onLine, TDOLTYPE blocker, const kivoBoard& board) const {
    if (other.isInvalid()) return true;
    const int gap = getGap(*this, other);
    if (gap > n) return false;
    if (!onLine) return true;

    const TDIRTYPE dir = getDir(other);
    if (dir == DIR_NONE) return false;
    if (blocker == DOL_INVALID) return true;
    // Each direction's step leads to a greater point, so positive steps reach the other end only
    // from the smaller one.
    const POS first = std::min(*this, other);
    for (int step = 1; step < gap; ++step) {
        if (board.getDol(first.moved(dir, step)) == blocker) return false;
    }
    return true;
}

std::uint8_t POS::oneByteFromRPos() const {
    return static_cast<std::uint8_t>(toNibble(x) << 4 | toNibble(y));
}

void POS::setOneByteRPos(std::uint8_t byte, int width, int height) {
    x = fromNibble(byte >> 4, width);
    y = fromNibble(byte & NIBBLE_MAX, height);
}

}  // namespace KIVO
