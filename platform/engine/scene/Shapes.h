#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Lines, dots and polygons in plain colours, with edges that are smooth at any magnification.
class Shapes : public Node {
public:
    static Shapes* create();

    void addLine(Point from, Point to, float width, Color color);
    void addDot(Point center, float radius, Color color);
    /// The corners of a convex polygon, in either direction.
    void addPolygon(std::vector<Point> corners, Color color);
    void clear();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Polygon {
        std::vector<Point> corners;  ///< Counter-clockwise.
        Color color;
        float thickness;
    };

    void tessellate(const Polygon& polygon, float pixel);

    std::vector<Polygon> _polygons;
    std::vector<Vertex> _triangles;
    float _tessellatedPixel = 0;
};

}  // namespace engine
