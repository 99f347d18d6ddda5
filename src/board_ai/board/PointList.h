#pragma once

#include <initializer_list>
#include <iterator>
#include <string>

#include "board_ai/board/Pos.h"

/// A sequence of points and passes. It takes a byte for each and needs no heap up to fifteen, which is what
/// keeps a search node small.
class PointList {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = KIVO::POS;
        using difference_type = int;
        using pointer = void;
        using reference = KIVO::POS;

        Iterator() = default;
        explicit Iterator(const char* code) : _pCode(code) {}

        KIVO::POS operator*() const { return decode(*_pCode); }
        Iterator& operator++() {
            ++_pCode;
            return *this;
        }
        void operator++(int) { ++_pCode; }
        bool operator==(const Iterator&) const = default;

    private:
        const char* _pCode = nullptr;
    };
    using const_iterator = Iterator;
    using value_type = KIVO::POS;

    PointList() = default;
    PointList(std::initializer_list<KIVO::POS> points) {
        for (KIVO::POS pos : points) push_back(pos);
    }

    static PointList fromCodes(std::string_view codes) {
        PointList list;
        list._codes = codes;
        return list;
    }

    static constexpr char encode(KIVO::POS pos) {
        return pos.isInvalid() ? PASS : static_cast<char>(pos.code());
    }
    static constexpr KIVO::POS decode(char code) {
        return code == PASS ? KIVO::NO_POS : KIVO::POS::fromCode(static_cast<unsigned char>(code));
    }

    Iterator begin() const { return Iterator(_codes.data()); }
    Iterator end() const { return Iterator(_codes.data() + _codes.size()); }
    bool empty() const { return _codes.empty(); }
    int size() const { return static_cast<int>(_codes.size()); }

    KIVO::POS operator[](int index) const { return decode(_codes[index]); }
    /// No point for an empty list.
    KIVO::POS front() const { return empty() ? KIVO::NO_POS : decode(_codes.front()); }
    KIVO::POS back() const { return empty() ? KIVO::NO_POS : decode(_codes.back()); }

    /// -1 when absent.
    int indexOf(KIVO::POS pos) const { return static_cast<int>(_codes.find(encode(pos))); }
    bool contains(KIVO::POS pos) const { return indexOf(pos) >= 0; }

    void push_back(KIVO::POS pos) { _codes.push_back(encode(pos)); }
    void pop_back() { _codes.pop_back(); }
    void append(const PointList& other) { _codes += other._codes; }
    void erase(KIVO::POS pos) { std::erase(_codes, encode(pos)); }
    void clear() { _codes.clear(); }

    /// Removes the entry at an index and answers it.
    KIVO::POS take(int index) {
        const KIVO::POS pos = (*this)[index];
        _codes.erase(index, 1);
        return pos;
    }

    /// Puts the entries in random order.
    void shuffle();

    bool operator==(const PointList&) const = default;

private:
    static constexpr char PASS = '\xff';

    std::string _codes;
};
