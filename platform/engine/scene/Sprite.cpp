/*
 * Keeps a frame and draws it as one quad over the node's size. The factories and setters all end
 * in the Frame overload of setFrame, which also resets the size and the name.
 */
#include "engine/scene/Sprite.h"

#include "engine/scene/Director.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& frameName) {
    Sprite* sprite = create();
    sprite->setFrame(frameName);
    return sprite;
}

Sprite* Sprite::create(const Frame& frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::create(Texture* texture) {
    return create(Frame::whole(texture));
}

Sprite* Sprite::fromFile(const std::string& file) {
    return create(director().pictures().texture(file));
}

Sprite::Sprite() {
    setAnchor(anchor::kCenter);
}

void Sprite::setFrame(const std::string& frameName) {
    // Copied first because the argument may be the sprite's own frameName(), which the overload
    // called next clears. For the same reason the name is stored only afterwards.
    std::string name = frameName;
    setFrame(director().pictures().frame(name));
    _frameName = std::move(name);
}

void Sprite::setFrame(const Frame& frame) {
    _frame = frame;
    _frameName.clear();
    setSize(_frame.size());
}

void Sprite::setFlipped(bool x, bool y) {
    _flippedX = x;
    _flippedY = y;
}

DrawState Sprite::flipped(const DrawState& state) const {
    if (!_flippedX && !_flippedY) return state;
    // Mirrors about the origin, then shifts back by the size: at a width of 100, x = 30 lands on
    // 70.
    const Transform mirror{
        {_flippedX ? -1 : 1, 0}, {0, _flippedY ? -1 : 1}, size().at({_flippedX, _flippedY})};
    return {state.transform * mirror, state.tint};
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (_frame) renderer.drawQuad(material(), flipped(state), {{}, size()}, _frame.uv());
}

}  // namespace engine
