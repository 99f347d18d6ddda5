#include "ui_toolkit/extras/helpers/PointUtil.h"

#include <cmath>
#include <numbers>

using engine::Point;
using engine::Point3;

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kFullTurnDegrees = 360;

float toDegrees(float radians) {
    return radians / kFullTurn * kFullTurnDegrees;
}

/// Zero stays zero.
Point unit(Point v) {
    return v == Point() ? v : v / v.length();
}

Point between(Point a, Point b, float t) {
    return a + (b - a) * t;
}

bool isFraction(float t) {
    return t >= 0 && t <= 1;
}

}  // namespace

float PointUtil::getAngle(Point a, Point b) {
    if (a == b) return kFullTurn / 4;
    const float angle = std::atan2(b.y - a.y, b.x - a.x);
    // A hair below zero would round up to a whole turn.
    return angle < 0 ? std::fmod(angle + kFullTurn, kFullTurn) : angle;
}

float PointUtil::getAngle360(Point a, Point b) {
    return toDegrees(getAngle(a, b));
}

float PointUtil::getAngle360Rotation(Point a, Point b) {
    constexpr float kUp = 90;
    return std::fmod(kFullTurnDegrees - getAngle360(a, b) + kUp, kFullTurnDegrees);
}

float PointUtil::getAngle360(Point a, Point b, Point c, Point d) {
    return toDegrees(getAngle(a, b, c, d));
}

Point PointUtil::getRotatePos(Point v, float angle) {
    return v * std::cos(angle) + Point(-v.y, v.x) * std::sin(angle);
}

bool PointUtil::GetCrossPoint(Point& out, Point p1, Point p2, Point p3, Point p4) {
    const float determinant = (p2 - p1).cross(p4 - p3);
    if (determinant == 0) return false;
    const float alongFirst = (p4 - p3).cross(p1 - p3) / determinant;
    const float alongSecond = (p2 - p1).cross(p1 - p3) / determinant;
    if (!isFraction(alongFirst) || !isFraction(alongSecond) || p1 == p3) return false;
    out = between(p1, p2, alongFirst);
    return true;
}

bool PointUtil::getIntersectionVec2(Point& out, Point p1, Point p2, Point p3, Point p4) {
    const float determinant = (p2 - p1).cross(p4 - p3);
    out = determinant == 0 ? Point() : between(p1, p2, (p4 - p3).cross(p1 - p3) / determinant);
    return determinant != 0;
}

Point PointUtil::getVec2PointOnHypotenuse(Point a, Point b, float distance) {
    return a + unit(b - a) * distance;
}

Point PointUtil::vec3PointToLine(Point a, Point b, Point p) {
    const Point direction = unit(b - a);
    return a + direction * direction.dot(p - a);
}

Point PointUtil::vec3RightAnglePt(Point a, Point b, Point p, float distance, int side) {
    const Point direction = unit(a - b);
    return p + Point(direction.x, -direction.y) * (side != 0 ? distance : -distance);
}

bool PointUtil::isInTriangle(Point p, Point a, Point b, Point c) {
    const auto isInside = [p](Point from, Point to, Point opposite) {
        return _inTriangleFunc(p, from, to) * _inTriangleFunc(opposite, from, to) > 0;
    };
    return isInside(a, b, c) && isInside(b, c, a) && isInside(c, a, b);
}

float PointUtil::_inTriangleFunc(Point p, Point a, Point b) {
    return (b - p).cross(p - a);
}

Point PointUtil::vec3Bezier3(Point p0, Point p1, Point p2, float t) {
    return between(between(p0, p1, t), between(p1, p2, t), t);
}

Point PointUtil::Vec3Bezier4(Point p0, Point p1, Point p2, Point p3, float t) {
    return between(vec3Bezier3(p0, p1, p2, t), vec3Bezier3(p1, p2, p3, t), t);
}

bool PointUtil::getIntersectionVec3(Point3& out, Point3 p1, Point3 p2, Point3 p3, Point3 p4) {
    const Point3 first = p2 - p1;
    const Point3 second = p4 - p3;
    const Point3 gap = p3 - p1;
    const Point3 normal = first.cross(second);
    if (normal == Point3() || gap.dot(normal) != 0) return false;

    const float alongFirst = gap.cross(second).dot(normal) / normal.dot(normal);
    if (!isFraction(std::abs(alongFirst))) return false;
    out = p1 + first * alongFirst;
    return true;
}

bool PointUtil::intersectRayTriangle(Point3 o1, Point3 o2, Point3 a, Point3 b, Point3 c, Point3& out) {
    const Point3 normal = (b - a).cross(c - a);
    const float startHeight = (o1 - a).dot(normal);
    const float endHeight = (o2 - a).dot(normal);
    if (startHeight * endHeight >= 0) return false;

    const Point3 hit = o1 + (o2 - o1) * (startHeight / (startHeight - endHeight));
    const auto isInside = [&](Point3 from, Point3 to) {
        return normal.cross(to - from).dot(hit - from) >= 0;
    };
    if (!isInside(a, b) || !isInside(b, c) || !isInside(c, a)) return false;
    out = hit;
    return true;
}

PlaneMy PointUtil::planeFunction(Point3 p1, Point3 p2, Point3 p3) {
    const Point3 normal = (p2 - p1).cross(p3 - p1);
    return {normal.x, normal.y, normal.z, -normal.dot(p1)};
}

std::optional<Point3> PointUtil::crossPlaneToLine(Point3 p1, Point3 p2, const PlaneMy& plane) {
    const Point3 normal(plane.a, plane.b, plane.c);
    const float approach = normal.dot(p2 - p1);
    if (approach == 0) return std::nullopt;
    return p1 + (p2 - p1) * (-(plane.d + normal.dot(p1)) / approach);
}
