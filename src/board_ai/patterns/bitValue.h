#pragma once

#include <array>
#include <string_view>

#include "board_ai/patterns/LineShape.h"

/// The cells that one colour can use around a point on one line: 1 for its stone and for the point itself, 0
/// for a vacant cell. Indexes count from the farthest cell on the minus side.
class bitValue {
public:
    /// Adds a cell on the minus side.
    void setL(bool stone) {
        _nBits |= unsigned{stone} << _nCount++;
        ++_nCentre;
    }

    /// Adds a cell on the plus side.
    void setR(bool stone) {
        _nBits = _nBits << 1 | unsigned{stone};
        ++_nCount;
    }

    int size() const { return _nCount; }
    /// The index of the analysed point.
    int centre() const { return _nCentre; }
    bool exists(int index) const { return index >= 0 && index < _nCount; }
    bool isStone(int index) const { return exists(index) && (_nBits >> (_nCount - 1 - index) & 1); }

    /// The number of vacant cells directly before an index, and from an index on.
    int getLeftZeroCnt(int index) const;
    int getRightZeroCnt(int index) const;

    /// Whether the cells directly before an index, or from it on, exist and read as `cells`, such as "11_1".
    bool isLeftEqual(int index, std::string_view cells) const {
        return isRightEqual(index - static_cast<int>(cells.size()), cells);
    }
    bool isRightEqual(int index, std::string_view cells) const;

    /// The board point of an index, for a read made at `pos` along `dir`.
    KIVO::POS getNewPos(KIVO::POS pos, KIVO::TDIRTYPE dir, int index) const {
        return pos.moved(dir, index - _nCentre);
    }

    /// Finds the leftmost window that contains the analysed point and reads as `cells`.
    bool findPartten(std::string_view cells, int& start) const;

    /// The cells of one side under a leading 1 that tells their number: below 64 for up to five cells.
    unsigned leftCode() const { return 1u << _nCentre | _nBits >> (_nCount - _nCentre); }
    unsigned rightCode() const {
        const int cells = _nCount - _nCentre - 1;
        return 1u << cells | (_nBits & _chk_val[cells]);
    }

    /// The shape as far as the line alone decides it. The board may still find a solid black three closed.
    KIVO::LineShape getPattern(KIVO::TDOLTYPE colour) const;

private:
    /// The mask of the last n cells of a read.
    static constexpr std::array<unsigned, KIVO::BOARD_SIZE> _chk_val = [] {
        std::array<unsigned, KIVO::BOARD_SIZE> masks{};
        for (int n = 0; n < KIVO::BOARD_SIZE; ++n) masks[n] = (1u << n) - 1;
        return masks;
    }();

    unsigned _nBits = 1;
    int _nCount = 1;
    int _nCentre = 0;
};
