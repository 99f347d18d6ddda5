/*
 * Draws part of a picture as triangles around its centre. The geometry is rebuilt at each draw
 * from the stored progress: sector gives the solid part, and addFringe adds a soft strip along
 * each of its two straight edges.
 */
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
    // Sine for x and cosine for y make the hand start upwards and turn clockwise. Dividing by
    // twice the larger part puts that part at 0.5 from the centre: 0.125 turns gives (0.5, 0.5),
    // the top right corner.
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

Vertex RadialProgress::vertexAt(Point unit, Color color) const {
    const Rect uv = frame().uv();
    // Texture coordinates run downwards, hence 1 - y. Fringe points may lie outside the picture;
    // the clamp makes them repeat its edge instead of reading beyond the frame.
    const Point inPicture(std::clamp(unit.x, 0.0f, 1.0f), std::clamp(1 - unit.y, 0.0f, 1.0f));
    return {size().at(unit), uv.origin() + uv.size().at(inPicture), color};
}

std::vector<Vertex> RadialProgress::sector() const {
    std::vector<Vertex> triangles;
    float swept = 0;
    // Stopping at the corners keeps each triangle's outer side on one edge of the picture. A
    // progress of 0.5 gives sectors ending at 0.125, 0.375 and 0.5.
    for (const float stop : kStops) {
        if (swept >= _progress) break;
        const float next = std::min(stop, _progress);
        triangles.insert(triangles.end(),
                         {vertexAt(anchor::kCenter), vertexAt(edgePoint(swept)), vertexAt(edgePoint(next))});
        swept = next;
    }
    return triangles;
}

void RadialProgress::addFringe(std::vector<Vertex>& triangles, float turns, float width) const {
    const Point tip = edgePoint(turns);
    const Point hand = size().at(tip) - center();
    // The hand turned clockwise by a right angle, in units, then divided by the size because
    // vertexAt takes fractions.
    const Point aside = Point(hand.y / size().width, -hand.x / size().height) * (width / hand.length());
    const Vertex inner = vertexAt(anchor::kCenter);
    const Vertex fadedOuter = vertexAt(tip + aside, kWhite.withAlpha(0));
    const Vertex fadedInner = vertexAt(anchor::kCenter + aside, kWhite.withAlpha(0));
    triangles.insert(triangles.end(), {inner, vertexAt(tip), fadedOuter, inner, fadedOuter, fadedInner});
}

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    const float pixelsPerUnit = renderer.pixelsPerUnit() * state.transform.magnification();
    if (!frame() || size().isEmpty() || pixelsPerUnit <= 0) return;

    std::vector<Vertex> triangles = sector();
    // An empty sector has no edges, and in a full one the two edges meet and need no fading.
    if (_progress > 0 && _progress < 1) {
        addFringe(triangles, 0, -1 / pixelsPerUnit);
        addFringe(triangles, _progress, 1 / pixelsPerUnit);
    }
    renderer.drawTriangles(material(), flipped(state), triangles);
}

}  // namespace engine
