/*
 * Packs a box of cells into bytes and checks stored keys, whose first byte fixes the length that
 * the rest must have.
 */
#include "board_ai/keys/boardHashData.h"

#include <algorithm>

namespace {

// Rounds up to whole bytes of four cells: a 3 by 3 box takes 1 + 12 / 4 = 4 bytes.
int lengthFor(KIVO::POS size) {
    return 1 + (size.x * size.y + 3) / 4;
}

}  // namespace

boardHashData boardHashData::ofEmptyBox(KIVO::POS size) {
    boardHashData key;
    key.data[0] = static_cast<std::uint8_t>(size.code());
    key.length = lengthFor(size);
    return key;
}

bool boardHashData::assign(std::span<const std::uint8_t> bytes) {
    *this = {};
    // Checked before copying, which would otherwise run past the array.
    if (bytes.size() > data.size()) return false;
    std::ranges::copy(bytes, data.begin());
    length = static_cast<int>(bytes.size());
    if (!isWellFormed()) *this = {};
    return !empty();
}

bool boardHashData::isWellFormed() const {
    const KIVO::POS size = getSize();
    return size.x > 0 && size.y > 0 && length == lengthFor(size);
}

std::string boardHashData::strKey() const {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes()) text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return text;
}

bool boardHashData::operator==(const boardHashData& other) const {
    // Bytes beyond the length play no part.
    return std::ranges::equal(bytes(), other.bytes());
}
