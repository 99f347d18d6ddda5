#include "board_ai/keys/BoxKeyRebuild.h"

#include <cstdlib>

#include "board_ai/board/kivoBoard.h"
#include "board_ai/keys/flipMgr.h"
#include "engine/core/Random.h"

using namespace KIVO;

namespace {

constexpr POS NO_SHIFT{0, 0};
constexpr int REPLAY_ATTEMPTS = 200;

POS centredOrigin(POS size) {
    return CENTER_POS - POS{size.x / 2, size.y / 2};
}

/// The stones of a key whose box starts at `origin`; nothing when they are not those of a game on the board.
/// An empty box is none: with no stone to leave the board, the search for its place would never end.
std::optional<PositionKey> readStones(const boardHashData& key, POS origin) {
    PositionKey position;
    for (int y = 0; y < key.getSize().y; ++y) {
        for (int x = 0; x < key.getSize().x; ++x) {
            const int cell = key.getCell({x, y});
            if (cell == DOL_EMPTY) continue;
            const POS pos = origin + POS{x, y};
            if (!isStone(cell) || pos.isInvalid()) return std::nullopt;
            position.stones[sideOf(static_cast<TDOLTYPE>(cell))].insert(pos);
            ++position.moveCount;
        }
    }
    if (position.moveCount == 0 || position.stones[sideOf(DOL_WHITE)].size() != position.moveCount / 2)
        return std::nullopt;
    return position;
}

// A box that touched an edge has no margin there, so in the open it comes out one cell larger. It is tried at
// the low edge first, then at the high one.
int nextEdgeShift(int shift, int extent, int rebuiltExtent) {
    if (std::abs(rebuiltExtent - extent) != 1) return shift;
    const int toLowEdge = CENTER_POS.x - extent / 2;
    return shift == 0 && toLowEdge != 0 ? toLowEdge : shift + extent - BOARD_SIZE;
}

/// Moves the nearest black stone that can go there onto the centre, along the axes that no edge holds.
std::optional<PositionKey> centreOnBlack(const boardHashData& key, const PositionKey& position,
                                         POS edgeShift) {
    for (int ring = 1; ring <= CENTER_POS.x; ++ring) {
        for (POS stone : position.stones[sideOf(DOL_BLACK)]) {
            const POS offset = stone - CENTER_POS;
            if (POS::getGap(stone, CENTER_POS) != ring) continue;
            if ((offset.x != 0 && edgeShift.x != 0) || (offset.y != 0 && edgeShift.y != 0)) continue;
            if (auto centred = BoxKeyRebuild::placeStones(key, edgeShift, offset)) return centred;
        }
    }
    return std::nullopt;
}

PointList listInReadingOrder(const PointSet& stones, int flip) {
    PointList list;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            if (stones.contains({x, y})) list.push_back(flipMgr::getFlipPos(flip, {x, y}));
        }
    }
    return list;
}

bool playRandomStone(kivoBoard& board, PointList& stones) {
    for (int tries = stones.size(); tries > 0; --tries) {
        const int index = engine::Random::below(stones.size());
        if (!board.putDol(stones[index])) continue;
        stones.take(index);
        return true;
    }
    return false;
}

bool playAll(kivoBoard& board, PointList black, PointList white) {
    while (!black.empty()) {
        if (!playRandomStone(board, black)) return false;
        if (!white.empty()) board.putDol(white.take(0));
    }
    return true;
}

}  // namespace

std::optional<PositionKey> BoxKeyRebuild::placeStones(const boardHashData& key, POS edgeShift,
                                                      POS centreShift) {
    if (!key.isWellFormed()) return std::nullopt;
    const POS size = key.getSize();
    std::optional<PositionKey> position = readStones(key, centredOrigin(size) - edgeShift - centreShift);
    if (!position) return std::nullopt;

    const bool fits = position->getBoxKey(0) == key;
    if (fits && position->stones[sideOf(DOL_BLACK)].contains(CENTER_POS)) return position;
    if (centreShift != NO_SHIFT) return std::nullopt;
    if (fits) return centreOnBlack(key, *position, edgeShift);

    // Every further shift moves the same way, so a key that fits nowhere ends by leaving the board.
    const POS rebuilt = position->getBox().size();
    const POS next{nextEdgeShift(edgeShift.x, size.x, rebuilt.x),
                   nextEdgeShift(edgeShift.y, size.y, rebuilt.y)};
    const bool cameBack = (next.x == 0 && edgeShift.x != 0) || (next.y == 0 && edgeShift.y != 0);
    if (next == edgeShift || cameBack) return std::nullopt;
    return placeStones(key, next, NO_SHIFT);
}

std::optional<std::vector<POS>> BoxKeyRebuild::findMoveOrder(const PositionKey& position, int flip) {
    const PointList black = listInReadingOrder(position.stones[sideOf(DOL_BLACK)], flip);
    const PointList white = listInReadingOrder(position.stones[sideOf(DOL_WHITE)], flip);
    for (int attempt = 0; attempt < REPLAY_ATTEMPTS; ++attempt) {
        kivoBoard board;
        if (playAll(board, black, white)) return board.getMoves();
    }
    return std::nullopt;
}
