/*
 * Tests the helpers for nodes and the plane and space geometry of PointUtil. The node tests build
 * small trees on the screen and check what a helper finds, changes or writes to disk. The
 * PointUtil tests need no screen: they pass in points with small whole results, so that each
 * expected value can be checked by hand.
 */
#include <filesystem>
#include <numbers>

#include "ui_toolkit/extras/ExtrasTest.h"
#include "ui_toolkit/extras/helpers/NodeHelpers.h"
#include "ui_toolkit/extras/helpers/PointUtil.h"

namespace {

using engine::Node;
using engine::Point;
using engine::Point3;
using NodeHelpers = ExtrasTest;

TEST_F(NodeHelpers, TheVisibleRectangleLiesAboveTheBanner) {
    EXPECT_EQ(gameVisibleRect(), engine::Rect(0, 100, 640, 1036));
}

TEST_F(NodeHelpers, ACodeWithoutAFlagShowsTheUnknownOne) {
    const auto textureOf = [](const char* code) { return makeCountryFlagImage(code)->frame().texture.get(); };
    engine::Pictures& pictures = driver.director().pictures();
    EXPECT_EQ(textureOf("KR"), pictures.texture("image/flags/kr.png"));
    // No code at all, an unknown one and one made of path parts have to end at the same fallback
    // picture.
    for (const char* code : {"", "q9", "../../icon"})
        EXPECT_EQ(textureOf(code), pictures.texture("image/flags/xx.png")) << code;
}

TEST_F(NodeHelpers, SearchesStartAtTheNodeAndGoDepthFirst) {
    Node* deep = screen->add(Node::create())->add(Node::create());
    // Both nodes match, and the second is a direct child of the screen. A search level by level
    // would find that one first; depth first reaches the grandchild in the earlier branch.
    for (Node* node : {deep, screen->add(Node::create())}) {
        node->setTag(7);
        node->setName("seven");
    }
    EXPECT_EQ(getRecursiveChildByTag(screen, 7), deep);
    EXPECT_EQ(getRecursiveChildByName(screen, "seven"), deep);
    EXPECT_EQ(getRecursiveChildByTag(screen, 8), nullptr);
    screen->setTag(7);
    EXPECT_EQ(getRecursiveChildByTag(screen, 7), screen);
}

TEST_F(NodeHelpers, ASpriteIsSavedWholeWhereverItStood) {
    auto* sprite = screen->place(engine::Sprite::create("orange"), {.at = kSpot, .scale = 0.5});
    const std::string path = nodeToPngFile(sprite);
    EXPECT_THAT(path, testing::EndsWith("/__tmp__.jpg"));
    EXPECT_EQ(sprite->parent(), nullptr);
    const engine::Bitmap saved = engine::Bitmap::load(path);
    // The full 100 x 60, although the sprite stood on the screen at half scale.
    ASSERT_EQ(engine::Size(saved.width, saved.height), engine::Size(100, 60));
    EXPECT_THAT((std::array{saved.pixel(0, 0), saved.pixel(99, 59)}), testing::Each(LooksLike(kOrange)));

    std::filesystem::remove(path);
    // A directory under the file's name makes the writing fail, which has to be answered with an
    // empty path. The file must go first, or the directory could not be created.
    std::filesystem::create_directory(path);
    EXPECT_EQ(nodeToPngFile(sprite), "");
}

TEST_F(NodeHelpers, ANewShadowReplacesTheOld) {
    auto* box = engine::NineSlice::create("orange", {8, 8, 8, 8}, {200, 100});
    _makeShadow(box, {0, 0}, {0, 0});
    _makeShadow(box, {-2, 6}, {-8, 2});
    ASSERT_EQ(box->children().size(), 1u);
    const Node* shadow = box->children().front();
    // The size fits one pair for the width and one for the height: 200 + 6 + 2 = 208 and 100 + 2 +
    // 8 = 110.
    EXPECT_EQ(shadow->size(), engine::Size(208, 110));
    EXPECT_EQ(shadow->position(), Point(104, 44));
    EXPECT_EQ(shadow->color().withAlpha(shadow->opacity()), engine::Color(0, 0, 0, 40));
    EXPECT_LT(shadow->z(), 0);
}

TEST(PointUtil, Angles) {
    struct Case {
        Point to;
        float degrees, rotation;
    };
    // Degrees run anticlockwise from the right, the rotation clockwise from the top, so the
    // rotation is 90 minus the degrees, brought into 0 to 360: 180 gives -90, thus 270. Two equal
    // points count as pointing up. The last case is a hair below 0 and must not come out as 360.
    for (const Case& c : {Case{{0, 0}, 90, 0},
                          {{0, 3}, 90, 0},
                          {{2, 0}, 0, 90},
                          {{-1, 0}, 180, 270},
                          {{0, -1}, 270, 180},
                          {{1, 1}, 45, 45},
                          {{-1, -1}, 225, 225},
                          {{1, -1}, 315, 135},
                          {{1, -1e-9}, 0, 90}}) {
        EXPECT_NEAR(PointUtil::getAngle360({}, c.to), c.degrees, 1e-3);
        EXPECT_NEAR(PointUtil::getAngle360Rotation({}, c.to), c.rotation, 1e-3);
    }
    // The second direction minus the first, 45 - 270, without being brought back into 0 to 360.
    EXPECT_NEAR(PointUtil::getAngle360({1, 1}, {1, 0}, {5, 5}, {6, 6}), -225, 1e-3);
    EXPECT_THAT(PointUtil::getRotatePos({2, 1}, std::numbers::pi_v<float> / 2), IsAt(-1, 2));
}

TEST(PointUtil, CrossingsInThePlane) {
    Point out;
    EXPECT_TRUE(PointUtil::GetCrossPoint(out, {0, 0}, {8, 4}, {2, 3}, {2, -3}));
    EXPECT_THAT(out, IsAt(2, 1));
    // A shared end counts as a crossing, but overlapping pieces of one line do not, as they have
    // no single point in common.
    EXPECT_TRUE(PointUtil::GetCrossPoint(out, {0, 0}, {4, 4}, {4, 4}, {9, 0}));
    EXPECT_THAT(out, IsAt(4, 4));
    EXPECT_FALSE(PointUtil::GetCrossPoint(out, {0, 0}, {4, 0}, {2, 0}, {6, 0}));
    EXPECT_FALSE(PointUtil::GetCrossPoint(out, {0, 0}, {8, 4}, {2, 3}, {2, 2}));

    // Here the lines go on beyond the points given: y = 2x and x + y = 9 meet at (3, 6), outside
    // both pairs. Parallel lines also reset the result to the origin.
    EXPECT_TRUE(PointUtil::getIntersectionVec2(out, {0, 0}, {1, 2}, {9, 0}, {8, 1}));
    EXPECT_THAT(out, IsAt(3, 6));
    EXPECT_FALSE(PointUtil::getIntersectionVec2(out, {0, 0}, {1, 2}, {5, 0}, {6, 2}));
    EXPECT_EQ(out, Point());
}

TEST(PointUtil, LinesCurvesAndTriangles) {
    EXPECT_THAT(PointUtil::getVec2PointOnHypotenuse({1, 1}, {4, 5}, 10), IsAt(7, 9));
    // The foot of the perpendicular from (1, 6), which may lie beyond the two points. When these
    // coincide there is no direction, and the point itself is returned.
    EXPECT_THAT(PointUtil::vec3PointToLine({1, 0}, {2, 1}, {1, 6}), IsAt(4, 3));
    EXPECT_THAT(PointUtil::vec3PointToLine({1, 2}, {1, 2}, {7, 7}), IsAt(1, 2));
    EXPECT_THAT(PointUtil::vec3RightAnglePt({3, 4}, {0, 0}, {1, 1}, 10, 1), IsAt(7, -7));
    EXPECT_THAT(PointUtil::vec3RightAnglePt({3, 4}, {0, 0}, {1, 1}, 10, 0), IsAt(-5, 9));
    // At a quarter the weights are 9, 6 and 1 sixteenths, so x = (9 * 16 + 32) / 16 = 11. The
    // cubic below uses 27, 27, 9 and 1 sixty-fourths.
    EXPECT_THAT(PointUtil::vec3Bezier3({16, 0}, {0, 16}, {32, 32}, 0.25f), IsAt(11, 8));
    EXPECT_THAT(PointUtil::Vec3Bezier4({64, 0}, {0, 64}, {64, 64}, {128, 0}, 0.25f), IsAt(38, 36));

    // Twice the area of the triangle with base 4 and height 3.
    EXPECT_EQ(PointUtil::_inTriangleFunc({1, 3}, {0, 0}, {4, 0}), 12);
    // Corners and edges count as outside, and the answer may not depend on the order of the
    // corners.
    for (const auto& [point, inside] : {std::pair<Point, bool>{{1, 1}, true},
                                        {{0, 0}, false},
                                        {{2, 2}, false},
                                        {{3, 3}, false},
                                        {{-1, 1}, false}}) {
        EXPECT_EQ(PointUtil::isInTriangle(point, {0, 0}, {4, 0}, {0, 4}), inside);
        EXPECT_EQ(PointUtil::isInTriangle(point, {0, 0}, {0, 4}, {4, 0}), inside);
    }
}

TEST(PointUtil, LinesInSpaceMeetAtTheirCrossingWhateverTheirLength) {
    Point3 out;
    EXPECT_TRUE(PointUtil::getIntersectionVec3(out, {0, 0, 0}, {8, 4, 12}, {2, 5, 3}, {2, -3, 3}));
    EXPECT_THAT(out, IsAt(2, 1, 3));
    EXPECT_TRUE(
        PointUtil::getIntersectionVec3(out, {0, 0, 1}, {0.5, 0, 1}, {0.25, -0.25, 1}, {0.25, 0.25, 1}));
    EXPECT_THAT(out, IsAt(0.25, 0, 1));
    EXPECT_FALSE(PointUtil::getIntersectionVec3(out, {0, 0, 0}, {4, 0, 0}, {2, -1, 1}, {2, 1, 1})) << "skew";
    EXPECT_FALSE(PointUtil::getIntersectionVec3(out, {0, 0, 0}, {4, 0, 0}, {0, 1, 0}, {4, 1, 0}))
        << "parallel";
    EXPECT_FALSE(PointUtil::getIntersectionVec3(out, {0, 0, 0}, {4, 0, 0}, {5, -1, 0}, {5, 1, 0}))
        << "too far";
}

TEST(PointUtil, PlanesAndTrianglesInSpace) {
    const Point3 a(6, 0, 0), b(0, 3, 0), c(0, 0, 2);
    const PlaneMy plane = PointUtil::planeFunction(a, b, c);
    // The normal is the cross product of two edges, not scaled to length 1: 6x + 12y + 18z = 36.
    EXPECT_THAT((std::array{plane.a, plane.b, plane.c, plane.d}), testing::ElementsAre(6, 12, 18, -36));
    // The crossing lies before the first point, so this works on the whole line. A direction
    // within the plane, as in (2, -1, 0) with 12 - 12 = 0, has no answer.
    EXPECT_THAT(PointUtil::crossPlaneToLine({2, 2, 2}, {3, 3, 3}, plane).value(), IsAt(1, 1, 1));
    EXPECT_FALSE(PointUtil::crossPlaneToLine({0, 0, 0}, {2, -1, 0}, plane));

    Point3 out;
    EXPECT_TRUE(PointUtil::intersectRayTriangle({0, 0, 0}, {4, 4, 4}, a, b, c, out));
    EXPECT_THAT(out, IsAt(1, 1, 1));
    // Unlike the line above, this stretch ends at its second point, and merely touching the
    // triangle there is no hit.
    EXPECT_FALSE(PointUtil::intersectRayTriangle({0, 0, 0}, {1, 1, 1}, a, b, c, out)) << "ends on it";
    EXPECT_FALSE(PointUtil::intersectRayTriangle({0, 0, 0}, {-4, 4, 4}, a, b, c, out)) << "passes by";
}

}  // namespace
