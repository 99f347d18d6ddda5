#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite of which only a sector shows, sweeping from twelve o'clock. Animate it with `act::tween`.
class RadialProgress : public Sprite {
public:
    static RadialProgress* create(const std::string& frameName);

    float progress() const { return _progress; }
    /// From 0 (nothing, as at first) to 1 (the whole picture).
    void setProgress(float progress);
    void setClockwise(bool clockwise) { _clockwise = clockwise; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float _progress = 0;
    bool _clockwise = true;
};

}  // namespace engine
