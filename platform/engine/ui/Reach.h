#pragma once

#include "engine/scene/Director.h"

namespace engine {

/// Whether a touch at this point of the scene would get as far as the node.
inline bool isReachableAt(const Node& node, Point position) {
    for (const Node* hit : director().input().nodesAt(position)) {
        if (hit == &node || hit->swallowsTouches()) return hit == &node;
    }
    return false;
}

/// Whether a touch that ends may count as a tap on the node. While it was held, another finger, a key or a
/// timer may have hidden the node, covered it or ended its scene.
inline bool isStillReachable(const Node& node, const Touch& touch) {
    // A pressed node may have moved away from under the finger.
    return isReachableAt(node, touch.start) || isReachableAt(node, node.worldBounds().center());
}

}  // namespace engine
