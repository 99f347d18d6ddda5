#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the design area, anchored at its bottom left: the base of a screen's content.
class Layer : public Node {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create();
    /// A scene that holds one layer under a name; null for a null layer.
    static Scene* holding(Node* layer, std::string name);
};

}  // namespace engine
