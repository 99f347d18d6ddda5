#pragma once

#include "engine/scene/Node.h"
#include "game/board/spDol.h"

/// Holds the stones of a board. It draws all pictures and then all numbers, which takes two draw calls where
/// stone after stone would take two for each.
class StoneLayer : public engine::Node {
public:
    spDol* addDol(engine::Point position) { return add(spDol::create(KIVO::DOL_INVALID), position); }

protected:
    void drawWithChildren(engine::Renderer& renderer, const engine::DrawState& state) override {
        for (Node* child : children()) static_cast<spDol*>(child)->renderPicture(renderer, state);
        for (Node* child : children()) static_cast<spDol*>(child)->renderNumber(renderer, state);
    }

private:
    using Node::add;
    using Node::place;
};
