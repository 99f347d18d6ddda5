#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "board_ai/board/Pos.h"

/// The box key, under which the books and the quizzes store a position: a byte of width * 16 + height, then
/// the cells of the stones' box row by row, two bits each and the first in the high bits.
struct boardHashData {
    static constexpr int CAPACITY = 128;

    std::array<std::uint8_t, CAPACITY> data{};
    int length = 0;

    /// The key of a box without stones.
    static boardHashData ofEmptyBox(KIVO::POS size);

    /// Takes a stored key. One whose length does not fit its box is refused and leaves this key empty.
    bool assign(std::span<const std::uint8_t> bytes);
    bool isWellFormed() const;
    bool empty() const { return length == 0; }

    std::span<const std::uint8_t> bytes() const { return {data.data(), static_cast<std::size_t>(length)}; }
    KIVO::POS getSize() const { return {data[0] >> 4, data[0] & 15}; }

    /// The two bits of a cell of the box: 0 empty, 1 black, 2 white.
    int getCell(KIVO::POS cell) const { return data[byteOf(cell)] >> shiftOf(cell) & 3; }
    void addStone(KIVO::POS cell, KIVO::TDOLTYPE colour) { data[byteOf(cell)] |= colour << shiftOf(cell); }

    /// Two lower-case hexadecimal digits for each byte.
    std::string strKey() const;

    bool operator==(const boardHashData& other) const;

private:
    int indexOf(KIVO::POS cell) const { return cell.y * getSize().x + cell.x; }
    int byteOf(KIVO::POS cell) const { return 1 + indexOf(cell) / 4; }
    int shiftOf(KIVO::POS cell) const { return 6 - 2 * (indexOf(cell) % 4); }
};
