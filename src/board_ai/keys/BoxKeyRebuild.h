#pragma once

#include <optional>
#include <vector>

#include "board_ai/keys/PositionKey.h"

/// The two steps from a box key, which knows neither where its stones lay nor their order, back to a game.
namespace BoxKeyRebuild {

/// Lays the stones out so that they have that key and a black one is on the centre. The box starts centred,
/// less `edgeShift` and `centreShift`.
std::optional<PositionKey> placeStones(const boardHashData& key, KIVO::POS edgeShift, KIVO::POS centreShift);

/// An order in which the rules let the stones be played under a flip, black's drawn at random.
std::optional<std::vector<KIVO::POS>> findMoveOrder(const PositionKey& position, int flip);

}  // namespace BoxKeyRebuild
