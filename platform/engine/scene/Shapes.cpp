#include "engine/scene/Shapes.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr int kDotCorners = 40;
/// Keeps the soft edge of a very sharp corner from shooting far out.
constexpr float kMinMiterDivisor = 0.1f;

/// The unit vector to the right of the way from one point to another.
Point outwardNormal(Point from, Point to) {
    const Point way = to - from;
    return Point(way.y, -way.x) / way.length();
}

bool isClockwise(const std::vector<Point>& corners) {
    float area = 0;
    Point previous = corners.back();
    for (const Point corner : corners) {
        area += previous.cross(corner);
        previous = corner;
    }
    return area < 0;
}

/// The least distance between two parallel lines that hold a convex polygon between them.
float thicknessOf(const std::vector<Point>& corners) {
    float least = std::numeric_limits<float>::max();
    Point previous = corners.back();
    for (const Point corner : corners) {
        const Point normal = outwardNormal(previous, corner);
        float depth = 0;
        for (const Point other : corners) depth = std::max(depth, normal.dot(corner - other));
        least = std::min(least, depth);
        previous = corner;
    }
    return least;
}

/// The way a corner moves when both of its edges move outwards by one.
Point miterAt(const std::vector<Point>& corners, std::size_t index) {
    const std::size_t count = corners.size();
    const Point before = outwardNormal(corners[(index + count - 1) % count], corners[index]);
    const Point after = outwardNormal(corners[index], corners[(index + 1) % count]);
    return (before + after) / std::max(1 + before.dot(after), kMinMiterDivisor);
}

}  // namespace

Shapes* Shapes::create() {
    return make<Shapes>();
}

void Shapes::addLine(Point from, Point to, float width, Color color) {
    if (from == to) return;
    const Point side = outwardNormal(from, to) * (width / 2);
    addPolygon({from + side, to + side, to - side, from - side}, color);
}

void Shapes::addDot(Point center, float radius, Color color) {
    std::vector<Point> corners;
    for (int i = 0; i < kDotCorners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / kDotCorners;
        corners.push_back(center + Point(std::cos(angle), std::sin(angle)) * radius);
    }
    addPolygon(std::move(corners), color);
}

void Shapes::addPolygon(std::vector<Point> corners, Color color) {
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (corners.size() < 3) return;
    if (isClockwise(corners)) std::ranges::reverse(corners);
    const float thickness = thicknessOf(corners);
    _polygons.push_back({std::move(corners), color, thickness});
    _tessellatedPixel = 0;
}

void Shapes::clear() {
    _polygons.clear();
    _tessellatedPixel = 0;
}

// A solid core with a rim, centred on the outline, that fades out over one pixel. A shape thinner than a
// pixel is drawn paler instead, so that it lays down the right amount of ink wherever it falls.
void Shapes::tessellate(const Polygon& polygon, float pixel) {
    const float inset = std::min(pixel, polygon.thickness) / 2;
    const Color solid =
        polygon.color.withAlpha(std::lround(polygon.color.a * std::min(1.0f, polygon.thickness / pixel)));

    std::vector<Vertex> core, rim;
    for (std::size_t i = 0; i < polygon.corners.size(); ++i) {
        const Point miter = miterAt(polygon.corners, i);
        core.push_back({polygon.corners[i] - miter * inset, {}, solid});
        rim.push_back({polygon.corners[i] + miter * (pixel - inset), {}, solid.withAlpha(0)});
    }
    for (std::size_t i = 0; i < core.size(); ++i) {
        const std::size_t next = (i + 1) % core.size();
        if (i > 0 && next > 0) _triangles.insert(_triangles.end(), {core[0], core[i], core[next]});
        _triangles.insert(_triangles.end(), {core[i], rim[i], rim[next], core[i], rim[next], core[next]});
    }
}

void Shapes::draw(Renderer& renderer, const DrawState& state) {
    const float pixelsPerUnit = renderer.pixelsPerUnit() * state.transform.magnification();
    if (pixelsPerUnit <= 0) return;
    if (const float pixel = 1 / pixelsPerUnit; pixel != _tessellatedPixel) {
        _triangles.clear();
        for (const Polygon& polygon : _polygons) tessellate(polygon, pixel);
        _tessellatedPixel = pixel;
    }
    renderer.drawTriangles({}, state, _triangles);
}

}  // namespace engine
