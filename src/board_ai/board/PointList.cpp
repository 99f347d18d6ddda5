#include "board_ai/board/PointList.h"

#include <utility>

#include "engine/core/Random.h"

void PointList::shuffle() {
    for (int i = size() - 1; i > 0; --i) std::swap(_codes[i], _codes[engine::Random::below(i + 1)]);
}
