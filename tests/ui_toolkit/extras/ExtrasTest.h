/*
 * Gives the tests of the extras a common stage: the fixture registers two plain frames before each
 * test, seen() reads back the pixel at kSpot, and the matchers compare colours and positions with
 * some tolerance. A test has to place its node over kSpot for seen() to show it.
 */
#pragma once

#include "engine/render/Point3.h"
#include "ui_toolkit/ToolkitTest.h"

// Each channel may be off by 3, and alpha is not compared.
MATCHER_P(LooksLike, color, "") {
    const auto near = [](int left, int right) { return std::abs(left - right) <= 3; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b);
}

MATCHER_P2(IsAt, x, y, "") {
    return arg.distanceTo({x, y}) < 0.01f;
}

MATCHER_P3(IsAt, x, y, z, "") {
    const engine::Point3 gap = arg - engine::Point3(x, y, z);
    *result_listener << "which is " << arg.x << ", " << arg.y << ", " << arg.z;
    // Compares squares: 1e-4 is a distance of 0.01.
    return gap.dot(gap) < 1e-4f;
}

/// A screen, and the plain frames "orange" and "blue" of 100 x 60 to put on it.
class ExtrasTest : public ToolkitTest {
protected:
    static constexpr engine::Color kOrange{200, 100, 0};
    static constexpr engine::Color kBlue{0, 0, 200};
    /// The luminance of orange.
    static constexpr engine::Color kGreyedOrange{114, 114, 114};
    static constexpr engine::Point kSpot{200, 300};

    ExtrasTest() {
        for (const auto& [name, color] : {std::pair{"orange", kOrange}, {"blue", kBlue}}) {
            engine::Texture* texture = engine::Texture::create(engine::Bitmap::filled(100, 60, color));
            driver.director().pictures().addFrame(name, engine::Frame::whole(texture));
        }
    }

    engine::Color seen() { return driver.pixel(kSpot); }
};
