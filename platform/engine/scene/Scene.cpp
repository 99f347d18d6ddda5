/*
 * Gives a layer the design size once, at its construction, and builds scenes as layers that can
 * hold another.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    Node::setSize(designSize());
}

Scene* Scene::create() {
    return make<Scene>();
}

Scene* Scene::holding(Node* layer, std::string name) {
    if (!layer) return nullptr;
    Scene* scene = create();
    scene->add(layer)->setName(std::move(name));
    return scene;
}

}  // namespace engine
