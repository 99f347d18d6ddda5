#include "engine/scene/RadialProgress.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

/// In turns from twelve o'clock: the picture's four corners, then the full circle.
constexpr float kStops[] = {0.125f, 0.375f, 0.625f, 0.875f, 1};

/// Where a hand at that many turns meets the edge of the unit square.
Point edgePoint(float turns) {
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    const Point hand(std::sin(angle), std::cos(angle));
    return anchor::kCenter + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

RadialProgress* RadialProgress::create(const std::string& frameName) {
    RadialProgress* progress = make<RadialProgress>();
    progress->setFrame(frameName);
    return progress;
}

void RadialProgress::setProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
}

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    if (!frame()) return;
    const Rect uv = frame().uv();
    const auto vertexAt = [&](Point unit) {
        return Vertex{size().at(unit), uv.origin() + uv.size().at({unit.x, 1 - unit.y})};
    };
    const float direction = _clockwise ? 1 : -1;

    std::vector<Vertex> triangles;
    float swept = 0;
    for (const float stop : kStops) {
        if (swept >= _progress) break;
        const float next = std::min(stop, _progress);
        triangles.insert(triangles.end(), {vertexAt(anchor::kCenter), vertexAt(edgePoint(swept * direction)),
                                           vertexAt(edgePoint(next * direction))});
        swept = next;
    }
    renderer.drawTriangles(material(), flipped(state), triangles);
}

}  // namespace engine
