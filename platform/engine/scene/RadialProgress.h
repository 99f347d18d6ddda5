#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite of which only a sector shows, sweeping clockwise from twelve o'clock. Animate it with
/// `act::tween`.
class RadialProgress : public Sprite {
public:
    static RadialProgress* create(const std::string& frameName);

    /// From 0 (nothing, as at first) to 1 (the whole picture).
    void setProgress(float progress);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// The vertex at fractions of the width and height.
    Vertex vertexAt(Point unit, Color color = kWhite) const;
    std::vector<Vertex> sector() const;
    /// A strip outside the sector's edge at that many turns, in which the picture fades out over `width`
    /// units: clockwise of the edge when that is positive.
    void addFringe(std::vector<Vertex>& triangles, float turns, float width) const;

    float _progress = 0;
};

}  // namespace engine
