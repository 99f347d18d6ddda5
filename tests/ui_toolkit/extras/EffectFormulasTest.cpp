// Each effect, rendered, against its formula worked out on the processor.

#include <algorithm>
#include <array>
#include <valarray>

#include "engine/render/RenderTarget.h"
#include "engine/scene/ColorBox.h"
#include "engine/text/Label.h"
#include "ui_toolkit/ToolkitTest.h"
#include "ui_toolkit/extras/shaders/EffectBinding.h"

namespace {

using enum ImageEffect;
using engine::Bitmap;
using engine::Color;
using engine::Point;
using Rgba = std::valarray<float>;

constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr float kAlpha = 0.8f;
constexpr Point kPixel{1.0 / kWidth, 1.0 / kHeight};
constexpr Point kMiddle{0.5, 0.5};
constexpr float kTime = 0.9f;
constexpr float kShinyTime = 0.1f;

/// Slopes in red and green, checks in blue. Multiples of 5 survive being premultiplied exactly.
Color pictureAt(int x, int y) {
    // Alpha is 204, four fifths of 255, so a multiple of 5 premultiplies to a whole number: 235
    // becomes 188.
    return {x * 5, 200 - y * 5, (x / 6 + y / 4) % 2 * 150, static_cast<int>(kAlpha * 255)};
}

/// The picture in a sheet, amid a colour that no effect may pick up.
engine::Frame pictureInSheet() {
    // The picture ends at 57 and 52 in a sheet of 64, so magenta lies on all four sides and a
    // lookup that leaves the frame shows up.
    constexpr int kLeft = 9, kTop = 20, kSide = 64;
    Bitmap sheet = Bitmap::filled(kSide, kSide, {255, 0, 255});
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int x = i % kWidth, y = i / kWidth;
        const Color c = pictureAt(x, y).premultiplied();
        std::ranges::copy(std::array{c.r, c.g, c.b, c.a},
                          &sheet.pixels[((kTop + y) * kSide + kLeft + x) * 4]);
    }
    return {engine::Texture::create(sheet, 1, engine::Sampling::Nearest), {kLeft, kTop, kWidth, kHeight}};
}

Rgba toRgba(Color c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

// The reference sampler cuts uv down to a whole texel, holds it inside the picture (1.0 gives 48,
// held at 47) and returns the colour before premultiplying.
Rgba at(Point uv) {
    return toRgba(pictureAt(std::clamp<int>(uv.x * kWidth, 0, kWidth - 1),
                            std::clamp<int>(uv.y * kHeight, 0, kHeight - 1)));
}

Rgba grey(float level, float alpha = kAlpha) {
    return {level, level, level, alpha};
}

Rgba mix(const Rgba& from, const Rgba& to, float share) {
    return from + (to - from) * share;
}

float lum(const Rgba& c) {
    return 0.2125f * c[0] + 0.7154f * c[1] + 0.0721f * c[2];
}

float avg(const Rgba& c) {
    return (c[0] + c[1] + c[2]) / 3;
}

// Snaps uv to the middle of its cell: with a width of 0.25, 0.6 lies in cell 2 and gives 2.5 *
// 0.25 = 0.625. Neither size may be 0.
Point cellCenter(Point uv, float width, float height) {
    return {(std::floor(uv.x / width) + 0.5) * width, (std::floor(uv.y / height) + 0.5) * height};
}

// Takes nine samples, 2 * a texels apart, along a diagonal, since kPixel steps in both directions.
// The weights add up to 0.98, so colour and alpha come out slightly lower than in the picture.
Rgba blur(Point uv, float a) {
    constexpr float kWeights[] = {0.05, 0.09, 0.12, 0.15, 0.16, 0.15, 0.12, 0.09, 0.05};
    Rgba sum(4);
    for (int k = -4; k <= 4; ++k) sum += at(uv + kPixel * (2 * a * k)) * kWeights[k + 4];
    return sum;
}

// The cell is square in pixels, 1.37 / 10 * 48 = 6.6 wide, hence the two separate divisions. Its
// black dot grows as the cell's centre gets darker: luminance 0.25 gives three quarters of the
// full radius.
Rgba halftone(Point uv, float a) {
    const float side = a / 10 * kWidth;
    const Point center = cellCenter(uv, side / kWidth, side / kHeight);
    const float pixelsAway = std::hypot((uv.x - center.x) * kWidth, (uv.y - center.y) * kHeight);
    return grey(pixelsAway < side / 2 * (1 - lum(at(center))) ? 0 : 1, 1);
}

// This cell is square in uv, so in pixels it is wider than high: 0.57 / 3.333 = 0.171 makes 8.2 x
// 5.5.
Rgba polkadot(Point uv, float a) {
    const float side = a / 3.333f;
    const Point center = cellCenter(uv, side, side);
    return uv.distanceTo(center) < 0.45f * side ? at(center) : grey(0);
}

// Keeps 30% of the colour over its grey, tints that, then takes it 60% of the way to its own grey.
// The factor 256 / 256 leaves alpha alone.
Rgba sepia(Point uv, float a) {
    const Rgba toned = mix(grey(lum(at(uv))), at(uv), 0.3f) * Rgba{215, 172, 24, 256} / 256.f;
    return mix(at(uv), mix(toned, grey(lum(toned)), 0.6f), a);
}

// A Sobel filter: direct neighbours count double, corners once, and the centre drops out because
// its offset is 0. A flat area has gradient 0 and turns white; a gradient of 0.5 turns black.
Rgba sketch(Point uv, float a) {
    Point gradient;
    for (int i = 0; i < 9; ++i) {
        const int x = i % 3 - 1, y = i / 3 - 1;
        const Rgba c = at(uv + Point(x * kPixel.x, y * kPixel.y));
        gradient += Point(x, y) * ((x && y ? 1 : 2) * (0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2]));
    }
    Rgba result = mix(at(uv), grey(2 * std::abs(gradient.length() - 0.5f)), a);
    result[3] = 1;
    return result;
}

// Fades by a smoothstep from the middle to the distance 1 - a: for 0.3, a pixel 0.35 away has t =
// 0.5 and is half gone. The strength must stay below 1.
Rgba vignette(Point uv, float a) {
    const float t = std::min(uv.distanceTo(kMiddle) / (1 - a), 1.f);
    return mix(at(uv), grey(0, 0), t * t * (3 - 2 * t));
}

Rgba trapezoid(Point uv, float a) {
    const float t = a / 2 * (1 - uv.y);
    return uv.x < t || uv.x >= 1 - t ? grey(0, 0) : at({(uv.x - t) / (1 - 2 * t), uv.y});
}

// The turn shrinks with the distance from the middle: for 0.3 it is 2.4 radians there and 0.6 at a
// distance of 0.5.
Rgba swirl(Point uv, float a) {
    const Point offset = uv - kMiddle;
    const float angle = std::atan2(offset.y, offset.x) + std::pow(1 - offset.length(), 2.f) * a * 8;
    return at(kMiddle + Point(std::cos(angle), std::sin(angle)) * offset.length());
}

Rgba brightened(Point uv, float factor) {
    return at(uv) * Rgba{factor, factor, factor, 1};
}

struct Formula {
    const char* name;
    ImageEffect effect;
    float argument;
    Rgba (*color)(Point uv, float a);
};

// None has to stay first, as the test without strength compares with kFormulas[0].
const Formula kFormulas[] = {
    {"None", None, 1, [](Point uv, float) { return at(uv); }},
    {"Grayscale", Grayscale, 0.7, [](Point uv, float a) { return mix(at(uv), grey(lum(at(uv))), a); }},
    {"White", White, 0.3, [](Point uv, float a) -> Rgba { return at(uv) + grey(a, 0); }},
    {"GaussianBlur", GaussianBlur, 1, blur},
    {"Halftone", Halftone, 1.37, halftone},
    {"Pixellate", Pixellate, 0.37,
     [](Point uv, float a) { return at(cellCenter(uv, a / 3.333f, a / 3.333f)); }},
    {"Polkadot", Polkadot, 0.57, polkadot},
    {"Sepia", Sepia, 0.9, sepia},
    {"Sketch", Sketch, 0.8, sketch},
    {"Vignette", Vignette, 0.3, vignette},
    {"Trapezoid", Trapezoid, 0.47, trapezoid},
    {"WaterWave", WaterWave, 3,
     [](Point uv, float a) { return at(uv + kPixel * (a * std::sin(kTime * 10 + (uv.x + uv.y) * 100))); }},
    {"Emboss", Emboss, 0.6,
     [](Point uv, float a) {
         // In a flat area the two diagonal neighbours cancel out and leave the level a; a rise of
         // 0.1 between them adds 0.5.
         return mix(at(uv), grey(a - 5 * avg(at(uv - kPixel)) + 5 * avg(at(uv + kPixel))), a);
     }},
    {"Swirl", Swirl, 0.3, swirl},
    {"Pinch", Pinch, 0.6,
     [](Point uv, float a) {
         // The offset shrinks to 0.4 of itself near the middle and keeps its length at a distance
         // of 0.5, so the middle is magnified.
         return at(kMiddle + (uv - kMiddle) * (1 - a * (1 - 2 * uv.distanceTo(kMiddle))));
     }},
    {"Shiny", Shiny, 0, [](Point uv, float) { return brightened(uv, 1 + 0.8f * std::sin(8 * kShinyTime)); }},
    {"ButtonNormal", ButtonNormal, 0, [](Point uv, float) { return at(uv); }},
    {"ButtonPressed", ButtonPressed, 0, [](Point uv, float) { return brightened(uv, 0.5); }},
    {"ButtonDisabled", ButtonDisabled, 0, [](Point uv, float) { return grey(avg(at(uv)), kAlpha / 2); }},
    {"ButtonGrey", ButtonGrey, 0, [](Point uv, float) { return grey(avg(at(uv))); }},
    {"ButtonGreyPressed", ButtonGreyPressed, 0, [](Point uv, float) { return grey(avg(at(uv)) / 2); }},
};

int countDifferences(const Bitmap& rendered, const Formula& formula) {
    int count = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int x = i % kWidth, y = i / kWidth;
        Rgba wanted = formula.color({(x + 0.5) / kWidth, (y + 0.5) / kHeight}, formula.argument);
        // Clamping has to come before alpha is multiplied in: White lifts 0.92 to 1.22, which must
        // end as 1 * 0.8 and not as 0.98.
        for (float& channel : wanted) channel = std::clamp(channel, 0.f, 1.f);
        wanted *= grey(wanted[3], 1);
        count += !(std::abs(wanted - toRgba(rendered.pixel(x, y))).max() < 2 / 255.f);
    }
    return count;
}

class EffectFormulas : public ToolkitTest {
protected:
    static engine::Sprite* spriteWith(const engine::Frame& frame, ImageEffect effect, float argument,
                                      float time = kTime) {
        engine::Sprite* sprite = engine::Sprite::create(frame);
        bindEffect(*sprite, effect, "Test");
        EXPECT_EQ(sprite->effect() == nullptr, effect == None) << "the program does not compile";
        setUniform(*sprite, "arg1", argument);
        setUniform(*sprite, "time_loop", time);
        setUniform(*sprite, "timePI", kShinyTime);
        return sprite;
    }

    Bitmap render(ImageEffect effect, float argument, float time = kTime) {
        engine::Sprite* sprite = spriteWith(pictureInSheet(), effect, argument, time);
        // Anchored at its corner and drawn at the origin, the sprite fills the target exactly;
        // anchored at its centre, only a quarter of it would land inside.
        sprite->setAnchor({});
        engine::Renderer& renderer = driver.director().renderer();
        engine::RenderTarget* target = engine::RenderTarget::create(sprite->size());
        target->paint(renderer, engine::kTransparent, [&] { sprite->render(renderer, {}); });
        return target->read(renderer);
    }
};

TEST_F(EffectFormulas, EveryEffectRendersItsFormula) {
    // A coordinate on the very border of two texels may fall to either side.
    constexpr int kBorderline = kWidth * kHeight / 100;
    for (const Formula& formula : kFormulas) {
        SCOPED_TRACE(formula.name);
        EXPECT_LE(countDifferences(render(formula.effect, formula.argument), formula), kBorderline);
    }
}

TEST_F(EffectFormulas, NoStrengthLeavesThePictureEvenWhereItIsADivisor) {
    // Pixellate at 0 has cells of size 0, so cellCenter() would divide by zero. The result is
    // therefore compared with the untouched picture, and not one pixel may differ.
    for (const ImageEffect effect : {Pixellate, Trapezoid, Noise, Swirl, Pinch, Emboss}) {
        EXPECT_EQ(countDifferences(render(effect, 0), kFormulas[0]), 0) << static_cast<int>(effect);
    }
}

// Its formula magnifies the last bits of a sine, so no two processors agree on the single pixel.
TEST_F(EffectFormulas, NoiseIsEvenlyGreyAndChangesWithTheTime) {
    const Bitmap noise = render(Noise, 1);
    std::array<int, 4> quarters{};
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const Color c = noise.pixel(i % kWidth, i / kWidth);
        ASSERT_EQ(c, Color(c.r, c.r, c.r, pictureAt(0, 0).a));
        // Grey is premultiplied and so at most the alpha of 204; dividing by 205 keeps the index
        // between 0 and 3. An even spread puts 384 pixels in each quarter, and the check below
        // asks for more than 256.
        ++quarters.at(c.r * 4 / (c.a + 1));
    }
    EXPECT_THAT(quarters, testing::Each(testing::Gt(kWidth * kHeight / 6)));
    EXPECT_NE(noise.pixels, render(Noise, 1, kTime + 0.1f).pixels);
}

TEST_F(EffectFormulas, SheetOfAllEffects) {
    std::vector<Formula> all(std::begin(kFormulas), std::end(kFormulas));
    // This entry has no reference function, so its color pointer is null and the list serves only
    // for drawing, not for countDifferences().
    all.push_back({"Noise", Noise, 0.6});
    screen->add(engine::ColorBox::create(screen->size(), {70, 110, 130}));
    for (int i = 0; const Formula& formula : all) {
        const Point place(80 + i % 4 * 160, 1050 - i / 4 * 185);
        const float argument =
            formula.effect == Halftone || formula.effect == Polkadot ? 0.3f : formula.argument;
        screen->add(spriteWith(driver.director().pictures().frame("char_07"), formula.effect, argument),
                    place);
        screen->add(engine::Label::create(formula.name, {.fontSize = 17}), place - Point(0, 85));
        ++i;
    }
    driver.screenshot("effects");
}

}  // namespace
