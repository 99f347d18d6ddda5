#pragma once

#include <optional>

#include "_common/Singleton.h"
#include "engine/render/Point3.h"

/// The plane a x + b y + c z + d = 0.
struct PlaneMy {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;
};

/// Formulas of the plane and of space. Angles run counter-clockwise from the x axis, in radians, or in
/// degrees where the name says 360.
class PointUtil : public Singleton<PointUtil> {
public:
    using Point = engine::Point;
    using Point3 = engine::Point3;

    static float getDistance(Point a, Point b) { return a.distanceTo(b); }
    /// The direction from a to b, from 0 up to a full turn; straight up when they are one point.
    static float getAngle(Point a, Point b);
    static float getAngle360(Point a, Point b);
    /// The rotation with which a node that points up comes to point from a to b.
    static float getAngle360Rotation(Point a, Point b);
    /// The direction from c to d less that from a to b, which may be negative.
    static float getAngle(Point a, Point b, Point c, Point d) { return getAngle(c, d) - getAngle(a, b); }
    static float getAngle360(Point a, Point b, Point c, Point d);
    /// v turned about the origin.
    static Point getRotatePos(Point v, float angle);

    /// Where the segments p1 p2 and p3 p4 meet. False when they do not, are parallel or start at one point.
    static bool GetCrossPoint(Point& out, Point p1, Point p2, Point p3, Point p4);
    /// Where the lines through them meet. False, with the origin, for parallel lines.
    static bool getIntersectionVec2(Point& out, Point p1, Point p2, Point p3, Point p4);
    /// The point at a distance from a towards b; a when they are one point.
    static Point getVec2PointOnHypotenuse(Point a, Point b, float distance);
    /// The foot of the perpendicular from p on the line a b; a when a and b are one point.
    static Point vec3PointToLine(Point a, Point b, Point p);
    /// p moved by a distance along the direction from b to a, with its y mirrored, or its x when `side` is 0.
    static Point vec3RightAnglePt(Point a, Point b, Point p, float distance, int side);

    /// A point on an edge is outside.
    static bool isInTriangle(Point p, Point a, Point b, Point c);
    /// Twice the area of the triangle, positive when p lies to the left of the way from a to b.
    static float _inTriangleFunc(Point p, Point a, Point b);

    /// Points of the quadratic and the cubic Bézier curve.
    static Point vec3Bezier3(Point p0, Point p1, Point p2, float t);
    static Point Vec3Bezier4(Point p0, Point p1, Point p2, Point p3, float t);

    /// Where the lines p1 p2 and p3 p4 meet. False unless they lie exactly in one plane and meet no further
    /// from p1 than p2 is.
    static bool getIntersectionVec3(Point3& out, Point3 p1, Point3 p2, Point3 p3, Point3 p4);
    /// Where the segment o1 o2 passes through a triangle, edges included. Ending on it does not count.
    static bool intersectRayTriangle(Point3 o1, Point3 o2, Point3 a, Point3 b, Point3 c, Point3& out);
    static PlaneMy planeFunction(Point3 p1, Point3 p2, Point3 p3);
    /// Where the line p1 p2 meets a plane; nothing when it is parallel to it.
    static std::optional<Point3> crossPlaneToLine(Point3 p1, Point3 p2, const PlaneMy& plane);
};
