/*
 * Draws small scenes into a window of 100 by 100 and compares single pixels with colours that can
 * be worked out by hand. The fixture registers one picture, tile, whose three colours tell which
 * way up it lies, and owns the driver that shows the scene and reads it back. Scene heights count
 * from the bottom, while rows of a captured bitmap count from the top. Some tests look instead at
 * how far the renderer's count of draw calls moves, or ask the director whether it drew at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/Device.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Mask.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Shapes.h"
#include "support/ui/Driver.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Pixels are appended row by row from the top, so y has to be the outer loop.
template <class ColorAt>
Bitmap paintBitmap(int side, ColorAt colorAt) {
    Bitmap bitmap{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Color c = colorAt(x, y);
            bitmap.pixels.insert(bitmap.pixels.end(), {c.r, c.g, c.b, c.a});
        }
    }
    return bitmap;
}

class DrawingTest : public testing::Test {
protected:
    // At 0.1 pixels to the unit, 3 pixels become 30 units, and nearest sampling keeps the borders
    // between the ninths hard enough for exact comparisons.
    DrawingTest() {
        // 30 units square: red in its top left ninth, blue in its middle, otherwise green.
        const Bitmap bitmap = paintBitmap(3, [](int x, int y) {
            return x + y == 0 ? kRed : x == 1 && y == 1 ? kBlue : kGreen;
        });
        director().pictures().addFrame("tile",
                                       Frame::whole(Texture::create(bitmap, 0.1f, Sampling::Nearest)));
    }

    // Anchored at its bottom left corner in the origin, the node covers exactly the 100 by 100
    // window, so node and screen coordinates agree.
    template <class T>
    T* fillScreenWith(T* node) {
        node->setSize({100, 100});
        return scene.place(node, {.at = {0, 0}, .anchor = anchor::kBottomLeft});
    }

    // The renderer's counter keeps running, so the cost of a frame is the difference around one
    // capture.
    long drawCallsOfAFrame() {
        const long before = director().renderer().drawCalls();
        driver.capture();
        return director().renderer().drawCalls() - before;
    }

    // Must stay ahead of scene, whose initializer reads it.
    Driver driver{{100, 100}};
    Scene& scene = driver.scene();
};

// Centred on 50, 50, the tile covers 35 to 65 both ways, so 40, 60 lies in its red corner. The
// vertical flip takes red to the bottom left, and a quarter turn clockwise brings it back to the
// top left.
TEST_F(DrawingTest, SpritesAreUprightAndCanBeFlippedAndTurned) {
    Sprite* sprite = scene.add(Sprite::create("tile"), {50, 50});
    EXPECT_EQ(driver.pixel({40, 60}), kRed);
    EXPECT_EQ(driver.pixel({30, 60}), kBlack);
    sprite->setFlipped(false, true);
    EXPECT_EQ(driver.pixel({40, 40}), kRed);
    sprite->setRotation(90);
    EXPECT_EQ(driver.pixel({40, 60}), kRed);
}

TEST_F(DrawingTest, ChildrenAreOrderedByZAndInheritTintOnlyOnRequest) {
    Node* parent = scene.add(ColorBox::create({50, 100}, kRed));
    Node* child = parent->add(ColorBox::create({100, 100}, kWhite), -1);
    EXPECT_EQ(driver.pixel({25, 50}), kRed);
    child->setZ(0);
    // 51 of 255 is a fifth. Until the opacity cascades, the child stays fully white; after that,
    // white at a fifth over black gives 51.
    parent->setOpacity(51);
    EXPECT_EQ(driver.pixel({25, 50}), kWhite);
    parent->setCascadesOpacity(true);
    EXPECT_EQ(driver.pixel({75, 50}), Color(51, 51, 51));
    parent->setCascadesColor(true);
    EXPECT_EQ(driver.pixel({75, 50}), Color(51, 0, 0));
}

TEST_F(DrawingTest, ANineSliceKeepsItsCornersUntilThereIsNoRoomForThem) {
    NineSlice* slice = fillScreenWith(NineSlice::create("tile", {10, 10, 10, 10}));
    EXPECT_EQ(driver.pixel({9, 90}), kRed);
    EXPECT_EQ(driver.pixel({10, 90}), kGreen);
    EXPECT_EQ(driver.pixel({10, 89}), kBlue);
    // Two corners of 10 no longer fit into a width of 10, so they shrink to 5 each: x = 4 is still
    // the red corner and x = 5 already the green one next to it.
    slice->setSize({10, 10});
    EXPECT_EQ(driver.pixel({4, 5}), kRed);
    EXPECT_EQ(driver.pixel({5, 5}), kGreen);
}

TEST_F(DrawingTest, MasksAndClipsNestAndEndWithTheirNodes) {
    Node* clip = scene.add(Node::create({100, 80}));
    clip->setClipsChildren(true);
    Node* stencil = ColorBox::create({60, 100}, kWhite);
    // Alpha 10 of 255 is about 0.04, below the mask's threshold of 0.05, so this wider box opens
    // nothing beyond x = 60.
    stencil->add(ColorBox::create({100, 100}, kWhite.withAlpha(10)));
    Node* outer = clip->add(Mask::create(stencil, 0.05f));
    Node* innerStencil = ColorBox::create({100, 100}, kWhite);
    innerStencil->setPosition({0, 40});
    outer->add(ColorBox::create({100, 100}, kGreen));
    outer->add(Mask::create(innerStencil))->add(ColorBox::create({100, 100}, kRed));
    // Added to the scene after the clipped branch, this box shows at height 90, above the clip's
    // 80, if the clip has ended with its node.
    scene.add(ColorBox::create({10, 100}, kBlue));

    EXPECT_EQ(driver.pixel({30, 60}), kRed);
    EXPECT_EQ(driver.pixel({30, 20}), kGreen);
    EXPECT_EQ(driver.pixel({80, 60}), kBlack);
    EXPECT_EQ(driver.pixel({30, 90}), kBlack);
    EXPECT_EQ(driver.pixel({5, 90}), kBlue);
}

TEST_F(DrawingTest, WhereAStencilIsTranslucentTheBackgroundShowsThroughAllLayersAsOne) {
    scene.add(ColorBox::create({100, 50}, kBlue));
    Node* mask = scene.add(Mask::create(ColorBox::create({40, 60}, kWhite.withAlpha(51))), {20, 10});
    mask->add(ColorBox::create({100, 100}, kGreen));
    mask->add(ColorBox::create({100, 100}, kRed));

    // Red covers green completely before the stencil's fifth is applied: 51 of red and 204 of
    // blue. Blending the layers one at a time would let some green through.
    EXPECT_EQ(driver.pixel({30, 45}), Color(51, 0, 204));
    EXPECT_EQ(driver.pixel({30, 55}), Color(51, 0, 0));
    EXPECT_EQ(driver.pixel({65, 45}), kBlue);
}

TEST_F(DrawingTest, WarmingTheDriverUpLeavesWhatIsDrawnAsItWas) {
    scene.add(ColorBox::create({100, 50}, kBlue));
    Node* mask = scene.add(Mask::create(ColorBox::create({40, 60}, kWhite.withAlpha(51))), {20, 10});
    mask->add(Sprite::create("tile"));
    const Bitmap before = driver.capture();

    // Counts the steps until warmUp reports that nothing is left; the limit of 100 turns an
    // endless warm-up into a failure instead of a hang.
    int ways = 0;
    while (director().renderer().device().warmUp()) ASSERT_LT(++ways, 100);
    EXPECT_GT(ways, 0);
    EXPECT_TRUE(director().draw());
    EXPECT_EQ(driver.capture().pixels, before.pixels);
}

TEST_F(DrawingTest, RadialProgressSweepsFromTheTopWithASmoothEdge) {
    RadialProgress* dial = fillScreenWith(RadialProgress::create("tile"));
    // 0.3 of a turn is 108 degrees clockwise from the top: the corner at 45 degrees is covered,
    // those at 135 and 315 are not.
    dial->setProgress(0.3f);
    EXPECT_EQ(driver.pixel({95, 95}), kGreen);
    EXPECT_EQ(driver.pixel({95, 5}), kBlack);
    EXPECT_EQ(driver.pixel({5, 95}), kBlack);

    const Bitmap screen = driver.capture();
    std::set<int> shadesAlongTheHand;
    // The hand at 108 degrees leaves the centre a little below the horizontal and crosses these
    // rows, which are counted from the top. A hard edge would give about two shades here.
    for (int x = 70; x < 100; ++x) {
        for (int y = 55; y < 70; ++y) shadesAlongTheHand.insert(screen.pixel(x, y).g);
    }
    EXPECT_GT(shadesAlongTheHand.size(), 10u);
}

TEST_F(DrawingTest, ALineLaysDownTheSameInkWhereverItFallsOnThePixels) {
    Shapes* shapes = scene.add(Shapes::create());
    for (const float width : {0.4f, 1.3f, 3.0f}) {
        for (const float x : {50.0f, 50.25f, 50.5f}) {
            shapes->clear();
            shapes->addLine({x, 0}, {x, 100}, width, kWhite);
            const Bitmap screen = driver.capture();
            int ink = 0;
            for (int column = 40; column < 60; ++column) ink += screen.pixel(column, 50).r;
            // Summed across the columns, a white line should give its width times 255, so 0.4
            // gives 102 however it is shared between neighbouring pixels.
            EXPECT_NEAR(ink, width * 255, 8) << width << " at " << x;
        }
    }
}

TEST_F(DrawingTest, ShrunkenArtIsAveragedRatherThanSampled) {
    const Bitmap stripes = paintBitmap(200, [](int x, int) { return x % 4 == 0 ? kWhite : kBlack; });
    scene.place(Sprite::create(Texture::create(stripes)), {.at = {50, 50}, .scale = 0.125});
    // One column in four is white, and 255 / 4 is about 64. At an eighth of the size a screen
    // pixel spans eight columns, so picking single ones would give other values.
    EXPECT_NEAR(driver.pixel({50, 50}).r, 64, 4);
}

TEST_F(DrawingTest, ARenderTargetIsUprightAndAnEffectCanReadIt) {
    Renderer& renderer = director().renderer();
    RenderTarget* target = RenderTarget::create({100, 100});
    Node* lowerHalf = ColorBox::create({100, 50}, kRed);
    target->paint(renderer, kBlue, [&] { lowerHalf->render(renderer, {}); });
    EXPECT_EQ(target->read(renderer).pixel(0, 0), kBlue);

    Effect* effect = Effect::create(renderer.namedProgram("other", R"(
        uniform sampler2D other;
        uniform float green;
        varying vec2 vTexCoord;
        void main() { gl_FragColor = texture2D(other, vTexCoord) + vec4(0.0, green, 0.0, 0.0); })"));
    effect->set("other", Ref(target->texture()));
    effect->set("green", 1.0f);
    // The program has no uniform of this name; setting it must not disturb the drawing.
    effect->set("absent", 1);
    fillScreenWith(Sprite::create("tile"))->setEffect(effect);
    // The effect adds full green to what it reads from the target: red below becomes yellow, blue
    // above becomes cyan. The tile's own picture does not appear.
    EXPECT_EQ(driver.pixel({50, 10}), Color(255, 255, 0));
    EXPECT_EQ(driver.pixel({50, 90}), Color(0, 255, 255));
}

TEST_F(DrawingTest, TheWindowIsDrawnOnlyWhenItsPictureChanges) {
    Sprite* sprite = fillScreenWith(Sprite::create("tile"));
    RenderTarget* target = RenderTarget::create({100, 100});
    Renderer& renderer = director().renderer();
    // The order matters: painting the target changes the window because the step before made the
    // sprite show its texture. The empty first step stands for the very first draw.
    const std::function<void()> changes[] = {
        [] {},
        [&] { sprite->setOpacity(100); },
        [&] { sprite->setTexture(target->texture()); },
        [&] { target->paint(renderer, kRed, [] {}); },
        [&] {
            director().view().setFrameSize({50, 50});
        },
        [&] { renderer.invalidateWindow(); },
        [&] { sprite->setVisible(false); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_TRUE(director().draw()) << &change - changes;
        EXPECT_FALSE(director().draw()) << &change - changes;
    }
}

TEST_F(DrawingTest, DrawCallsFollowChangesOfTextureNotNodes) {
    for (int i = 0; i < 200; ++i)
        scene.place(Sprite::create("tile"), {.at = {i % 100, 50}, .z = i, .opacity = 55 + i});
    EXPECT_EQ(drawCallsOfAFrame(), 1);
    // At z = 100 the box falls among the sprites' 0 to 199 and splits their batch: sprites, box,
    // sprites. Moved to x = 500 it is outside the window and costs nothing.
    Node* box = scene.add(ColorBox::create({10, 10}, kRed), 100);
    EXPECT_EQ(drawCallsOfAFrame(), 3);
    box->setPosition({500, 0});
    EXPECT_EQ(drawCallsOfAFrame(), 1);
}

}  // namespace
