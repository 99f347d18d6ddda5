/*
 * Handles the storage changes of a point list, between codes held in place and codes on the heap.
 */
#include "board_ai/board/PointList.h"

#include <utility>

#include "engine/core/Random.h"

void PointList::shuffle() {
    char* codes = data();
    for (int i = size() - 1; i > 0; --i) std::swap(codes[i], codes[engine::Random::below(i + 1)]);
}

void PointList::assign(std::string_view codes) {
    const int count = static_cast<int>(codes.size());
    // A heap list that gets fourteen codes or fewer also goes through a copy, so that it ends up
    // in place.
    if (count > static_cast<int>(capacity()) || (isOnHeap() && count <= IN_PLACE)) {
        PointList copy;
        copy.reserve(count);
        std::copy(codes.begin(), codes.end(), copy.data());
        copy.setSize(count);
        *this = std::move(copy);
        return;
    }
    std::copy(codes.begin(), codes.end(), data());
    setSize(count);
}

void PointList::grow(int count) {
    const std::uint32_t room = std::max<std::uint32_t>(count, 2 * capacity());
    char* codes = new char[room];
    // The codes must be copied first, because the new pointer and capacity overwrite the bytes
    // that hold a short list.
    std::copy(data(), data() + size(), codes);
    if (isOnHeap()) delete[] heap();
    std::memcpy(_bytes.data(), &codes, sizeof codes);
    std::memcpy(_bytes.data() + sizeof codes, &room, sizeof room);
    _nState |= ON_HEAP;
}

void PointList::resize(int count) {
    if (isOnHeap() && count <= IN_PLACE) {
        char* codes = heap();
        std::copy(codes, codes + count, _bytes.data());
        delete[] codes;
        // Drops ON_HEAP, which setSize would otherwise preserve.
        _nState = 0;
    }
    setSize(count);
}
