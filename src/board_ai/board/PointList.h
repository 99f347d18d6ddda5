#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "board_ai/board/Pos.h"

/// A sequence of points and passes. It takes a byte for each and sixteen in all, with no heap up to
/// fourteen, which is what keeps a search node small.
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
    PointList(const PointList& other) { assign(other.codes()); }
    PointList(PointList&& other) noexcept : _bytes(other._bytes), _nState(std::exchange(other._nState, 0)) {}
    PointList& operator=(const PointList& other) {
        if (this != &other) assign(other.codes());
        return *this;
    }
    PointList& operator=(PointList&& other) noexcept {
        if (this != &other) {
            release();
            _bytes = other._bytes;
            _nState = std::exchange(other._nState, 0);
        }
        return *this;
    }
    ~PointList() { release(); }

    static PointList fromCodes(std::string_view codes) {
        PointList list;
        list.assign(codes);
        return list;
    }

    static constexpr char encode(KIVO::POS pos) {
        return pos.isInvalid() ? PASS : static_cast<char>(pos.code());
    }
    static constexpr KIVO::POS decode(char code) {
        return code == PASS ? KIVO::NO_POS : KIVO::POS::fromCode(static_cast<unsigned char>(code));
    }

    Iterator begin() const { return Iterator(data()); }
    Iterator end() const { return Iterator(data() + size()); }
    bool empty() const { return size() == 0; }
    int size() const { return _nState & SIZE_BITS; }

    KIVO::POS operator[](int index) const { return decode(data()[index]); }
    /// No point for an empty list.
    KIVO::POS front() const { return empty() ? KIVO::NO_POS : decode(data()[0]); }
    KIVO::POS back() const { return empty() ? KIVO::NO_POS : decode(data()[size() - 1]); }

    /// -1 when absent.
    int indexOf(KIVO::POS pos) const { return static_cast<int>(codes().find(encode(pos))); }
    bool contains(KIVO::POS pos) const { return indexOf(pos) >= 0; }

    void push_back(KIVO::POS pos) {
        const int count = size();
        reserve(count + 1);
        data()[count] = encode(pos);
        setSize(count + 1);
    }
    void pop_back() { resize(size() - 1); }
    void append(const PointList& other) {
        const int count = size();
        const int added = other.size();
        reserve(count + added);
        // The other list may be this one, whose codes `reserve` has moved.
        const char* from = &other == this ? data() : other.data();
        std::copy(from, from + added, data() + count);
        setSize(count + added);
    }
    void erase(KIVO::POS pos) {
        char* codes = data();
        resize(static_cast<int>(std::remove(codes, codes + size(), encode(pos)) - codes));
    }
    void clear() { resize(0); }

    /// Removes the entry at an index and answers it.
    KIVO::POS take(int index) {
        char* codes = data();
        const KIVO::POS pos = decode(codes[index]);
        std::copy(codes + index + 1, codes + size(), codes + index);
        resize(size() - 1);
        return pos;
    }

    /// Puts the entries in random order.
    void shuffle();

    bool operator==(const PointList& other) const { return codes() == other.codes(); }

private:
    static constexpr char PASS = '\xff';
    /// Codes held in place; a longer list keeps a pointer to its codes there, and its capacity after it.
    static constexpr int IN_PLACE = 14;
    static constexpr std::uint16_t ON_HEAP = 0x8000;
    static constexpr std::uint16_t SIZE_BITS = ON_HEAP - 1;

    bool isOnHeap() const { return (_nState & ON_HEAP) != 0; }
    void setSize(int count) { _nState = static_cast<std::uint16_t>((_nState & ON_HEAP) | count); }
    char* heap() const {
        char* codes;
        std::memcpy(&codes, _bytes.data(), sizeof codes);
        return codes;
    }
    std::uint32_t capacity() const {
        if (!isOnHeap()) return IN_PLACE;
        std::uint32_t count;
        std::memcpy(&count, _bytes.data() + sizeof(char*), sizeof count);
        return count;
    }
    char* data() { return isOnHeap() ? heap() : _bytes.data(); }
    const char* data() const { return isOnHeap() ? heap() : _bytes.data(); }
    std::string_view codes() const { return {data(), static_cast<std::size_t>(size())}; }

    void assign(std::string_view codes);
    /// Makes room for so many codes, which keeps those there are.
    void reserve(int count) {
        if (count > static_cast<int>(capacity())) grow(count);
    }
    void grow(int count);
    /// Shrinks to so many codes, which go back in place when they fit.
    void resize(int count);
    void release() {
        if (isOnHeap()) delete[] heap();
        _nState = 0;
    }

    std::array<char, IN_PLACE> _bytes{};
    /// The size, and whether the codes are on the heap.
    std::uint16_t _nState = 0;
};
