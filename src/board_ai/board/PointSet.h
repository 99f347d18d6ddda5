/*
 * Stores a set of board points as 256 bits in four words, with the point's move code as the bit
 * index. Membership, union and intersection are therefore plain word operations. Iteration works
 * on a copy of the words and uses up its bits from the lowest code upwards.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "board_ai/board/Pos.h"

/// A set of board points, walked in point order. A point off the board is never a member.
class PointSet {
    using Words = std::array<std::uint64_t, 4>;

public:
    /// Walks the set as it was when the walk began.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = KIVO::POS;
        using difference_type = int;
        using pointer = void;
        using reference = KIVO::POS;

        Iterator() = default;
        explicit Iterator(const Words& words) : _words(words), _nWord(0) { skipEmptyWords(); }

        KIVO::POS operator*() const {
            // Reverses wordOf and bitOf: bit 55 of word 1 gives code 119, the point (7,7).
            return KIVO::POS::fromCode(_nWord * 64 + std::countr_zero(_words[_nWord]));
        }
        Iterator& operator++() {
            // Clears the lowest set bit, which is the point just visited; 0b1100 becomes 0b1000.
            _words[_nWord] &= _words[_nWord] - 1;
            skipEmptyWords();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(const Iterator& other) const {
            // At END there is no word left to compare, so the index alone decides. Otherwise the
            // bits still to visit in the current word tell two positions of one walk apart.
            return _nWord == other._nWord && (_nWord == END || _words[_nWord] == other._words[_nWord]);
        }

    private:
        static constexpr int END = std::tuple_size_v<Words>;

        void skipEmptyWords() {
            while (_nWord < END && _words[_nWord] == 0) ++_nWord;
        }

        Words _words{};
        // A default iterator starts at END, which makes it the end of any set.
        int _nWord = END;
    };
    using const_iterator = Iterator;
    using value_type = KIVO::POS;

    PointSet() = default;
    PointSet(std::initializer_list<KIVO::POS> points) {
        for (KIVO::POS pos : points) insert(pos);
    }

    Iterator begin() const { return Iterator(_words); }
    Iterator end() const { return {}; }

    bool empty() const { return (_words[0] | _words[1] | _words[2] | _words[3]) == 0; }
    int size() const {
        int count = 0;
        for (std::uint64_t word : _words) count += std::popcount(word);
        return count;
    }

    bool contains(KIVO::POS pos) const { return !pos.isInvalid() && (_words[wordOf(pos)] & bitOf(pos)) != 0; }
    bool intersects(const PointSet& other) const { return !(*this & other).empty(); }

    void insert(KIVO::POS pos) {
        // The check keeps the index in range: NO_POS has code -17 and would select word -1. It
        // also stops a point such as (0,16) from setting the bit of (1,0).
        if (!pos.isInvalid()) _words[wordOf(pos)] |= bitOf(pos);
    }
    void erase(KIVO::POS pos) {
        if (!pos.isInvalid()) _words[wordOf(pos)] &= ~bitOf(pos);
    }
    void clear() { _words = {}; }

    PointSet& operator|=(const PointSet& other) {
        for (std::size_t i = 0; i < _words.size(); ++i) _words[i] |= other._words[i];
        return *this;
    }
    friend PointSet operator|(PointSet a, const PointSet& b) { return a |= b; }
    friend PointSet operator&(PointSet a, const PointSet& b) {
        for (std::size_t i = 0; i < a._words.size(); ++i) a._words[i] &= b._words[i];
        return a;
    }
    bool operator==(const PointSet&) const = default;

    /// Mixes the members into a running hash.
    std::uint64_t hash(std::uint64_t seed) const {
        for (std::uint64_t word : _words) {
            // The product carries differences only towards the high bits, so the shift below folds
            // them back into the low ones.
            seed = (seed ^ word) * 0x9e3779b97f4a7c15;
            seed ^= seed >> 29;
        }
        return seed;
    }

private:
    // The highest code on the board is 238, which falls in word 3.
    static int wordOf(KIVO::POS pos) { return pos.code() >> 6; }
    static std::uint64_t bitOf(KIVO::POS pos) { return std::uint64_t{1} << (pos.code() & 63); }

    Words _words{};
};
