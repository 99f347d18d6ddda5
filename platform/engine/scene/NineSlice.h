#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose corners keep their size while its edges and middle stretch to the node's size.
class NineSlice : public Sprite {
public:
    static NineSlice* create(const std::string& frameName, const Rect& insets = {});
    static NineSlice* create(const std::string& frameName, const Rect& insets, Size size);
    static NineSlice* create(const Frame& frame, const Rect& insets = {});

    const Rect& insets() const { return _insets; }
    /// The part that stretches, in design units from the picture's top left corner.
    /// An empty rectangle stands for the middle third.
    void setInsets(const Rect& insets) { _insets = insets; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect _insets;
};

}  // namespace engine
