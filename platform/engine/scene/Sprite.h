#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and stretched to the node's size, which starts as the picture's.
/// A missing picture is reported and gives an empty sprite, never null.
class Sprite : public Node {
public:
    static Sprite* create();
    /// From a frame of a loaded sprite sheet.
    static Sprite* create(const std::string& frameName);
    static Sprite* create(const Frame& frame);
    static Sprite* create(Texture* texture);
    static Sprite* fromFile(const std::string& file);
    Sprite();

    const Frame& frame() const { return _frame; }
    /// The name by which the frame was set; empty when it was set otherwise.
    const std::string& frameName() const { return _frameName; }
    /// Each of these also gives the sprite the size of the new picture.
    void setFrame(const std::string& frameName);
    void setFrame(const Frame& frame);
    void setTexture(Texture* texture) { setFrame(Frame::whole(texture)); }

    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlipped(bool x, bool y);

    Effect* effect() const { return _effect.get(); }
    /// Null draws the plain picture.
    void setEffect(Effect* effect) { _effect = effect; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Material material() const { return {_frame.texture.get(), _effect.get()}; }
    /// `state` with the flips applied.
    DrawState flipped(const DrawState& state) const;

private:
    Frame _frame;
    std::string _frameName;
    Ref<Effect> _effect;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
