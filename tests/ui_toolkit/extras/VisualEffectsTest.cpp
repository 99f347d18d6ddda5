/*
 * Checks particles, off-screen composition, a shader effect and water ripples by the pixels, sizes
 * and particle counts they produce. The particle tests write their own description file and create
 * systems from it, while the ripple tests compare field sizes or measure how far a disturbance has
 * travelled. Where something moves, it is put on the screen first and then time is advanced, so
 * the expected numbers depend on the length and order of those steps.
 */
#include "ui_toolkit/extras/ExtrasTest.h"
#include "ui_toolkit/extras/effects/ParticleSystemQuadEx.h"
#include "ui_toolkit/extras/effects/PostRenderSprite.h"
#include "ui_toolkit/extras/effects/WaveRipples.h"
#include "ui_toolkit/extras/shaders/ShaderAction.h"

namespace {

using engine::Bitmap;
using engine::Color;
using engine::Point;
using engine::Size;

class VisualEffects : public ExtrasTest {
protected:
    // The path is the same for each call, so a second call changes the text behind a name already
    // used; the read-once test relies on that.
    void writeParticles(const std::string& keys) {
        resources.write("fx/sparks.plist", "<plist><dict>" + keys + "</dict></plist>");
    }

    WaveRipples* addRipples(engine::Sprite* sprite) {
        auto* ripples = screen->add(WaveRipples::createWithSprite(sprite));
        ripples->_bUpdateEnabled = true;
        ripples->getOutputSprite()->setVisible(true);
        return ripples;
    }

    /// How far from a pixel of the field the water is astir; -1 when it is still everywhere.
    float reach(const WaveRipples& ripples, Point origin) {
        const Bitmap field = ripples.getHeightField()->read(driver.director().renderer());
        float furthest = -1;
        for (int i = 0; i < field.width * field.height; ++i) {
            const int x = i % field.width, y = i / field.width;
            // Red values up to 2 count as still, so the faint remains of a wave are ignored.
            // Distances run to pixel centres: pixel (60, 50) lies about 0.7 from the origin (60,
            // 50).
            if (field.pixel(x, y).r > 2) furthest = std::max(furthest, origin.distanceTo({x + 0.5, y + 0.5}));
        }
        return furthest;
    }
};

TEST_F(VisualEffects, ParticlesFlyFadeAndRemoveThemselves) {
    writeParticles(R"(
        <key>capacity</key><integer>1</integer>   <key>rate</key><real>600</real>
        <key>duration</key><real>0.5</real>       <key>life</key><real>2</real>
        <key>direction</key><real>90</real>       <key>speed</key><real>100</real>
        <key>startSize</key><real>40</real>       <key>endSize</key><real>0</real>
        <key>gravity</key><array><real>200</real><real>0</real></array>
        <key>endColor</key><array><real>255</real><real>255</real><real>255</real><real>0</real></array>
        <key>texture</key><string>spark.png</string>)");
    ASSERT_TRUE(Bitmap::filled(4, 4, kOrange).save(resources.path("fx/spark.png")));
    const engine::WeakRef sparks = screen->add(ParticleSystemQuadEx::create("fx/sparks.plist"), kSpot);
    driver.frame();
    advance(1);
    EXPECT_EQ(sparks->count(), 1);
    // Halfway through its life of 2 s the particle has moved 200 / 2 = 100 across by gravity and
    // 100 along y by speed. Its size has shrunk from 40 to 20, so it covers 90 to 110: 108 is
    // inside and 112 is outside.
    EXPECT_THAT(driver.pixel(kSpot + Point(108, 108)), LooksLike(Color(100, 50, 0)));
    EXPECT_THAT(driver.pixel(kSpot + Point(112, 108)), LooksLike(engine::kBlack));
    // The total of 2.1 s outlasts the particle, and emission ended at 0.5 s. The weak reference
    // shows that the system is destroyed, not just hidden.
    advance(1.1);
    EXPECT_EQ(sparks.get(), nullptr);
}

TEST_F(VisualEffects, AParticleFileIsReadOnceAndAnEndlessSystemStaysFull) {
    // This failure must not be remembered, because the same name has to work once the file exists.
    EXPECT_EQ(ParticleSystemQuadEx::create("fx/sparks.plist"), nullptr);
    writeParticles("<key>capacity</key><integer>30</integer>");
    ASSERT_NE(ParticleSystemQuadEx::create("fx/sparks.plist"), nullptr);

    writeParticles("<damaged");
    const engine::Ref sparks = ParticleSystemQuadEx::create("fx/sparks.plist");
    ASSERT_NE(sparks.get(), nullptr);
    screen->add(sparks.get());
    advance(0.5);
    EXPECT_NEAR(sparks->count(), 15, 1);
    advance(5);
    EXPECT_NEAR(sparks->count(), 29, 1);
    EXPECT_TRUE(sparks->isOnStage());
}

TEST_F(VisualEffects, ChildrenComposedOffScreenTakeAnEffectAsOnePicture) {
    EXPECT_EQ(PostRenderSprite::create({0, 100})->size(), engine::designSize());

    auto* group = screen->add(PostRenderSprite::create({200, 200}), kSpot - Point(50, 30));
    group->add(engine::Sprite::create("orange"), {50, 30});
    group->add(engine::Sprite::create("blue"), {50, 50}, -1);
    // The group is 200 wide, so a child at x = 300 is cut off. The black pixel checked at kSpot +
    // 250 is group x 50 + 250 = 300.
    group->add(engine::Sprite::create("blue"), {300, 30});
    driver.frame();
    EXPECT_THAT(seen(), LooksLike(kOrange));
    EXPECT_THAT(driver.pixel(kSpot + Point(0, 40)), LooksLike(kBlue));
    EXPECT_THAT(driver.pixel(kSpot + Point(250, 0)), LooksLike(engine::kBlack));

    group->run(ShaderAction::create(ShaderAction::Type::Grayscale, 0, 1, 1));
    EXPECT_THAT(seen(), LooksLike(kGreyedOrange));
    group->removeChildren();
    driver.frame();
    EXPECT_THAT(seen(), LooksLike(engine::kBlack));
}

TEST_F(VisualEffects, TheRippleFieldIsHalfThePictureUpTo320) {
    // Half of 1000 x 500 is 500 x 250, which is too wide and shrinks in proportion to 320 x 160.
    // Half of 400 x 100 fits as it is.
    for (const auto& [picture, field] :
         {std::pair<Size, Size>{{1000, 500}, {320, 160}}, {{400, 100}, {200, 50}}}) {
        auto* sprite = engine::Sprite::create("orange");
        sprite->setSize(picture);
        EXPECT_EQ(WaveRipples::createWithSprite(sprite)->getHeightField()->size(), field);
    }
    EXPECT_EQ(WaveRipples::createWithSprite(engine::Sprite::create()), nullptr);
}

TEST_F(VisualEffects, ARippleSpreadsFromTheFingerBendsThePictureAndDiesDown) {
    auto* source = engine::Sprite::create("char_07");
    source->setScale(2);
    WaveRipples* ripples = addRipples(source);
    ripples->_fWavePower = 0;
    const Point finger(120, 156);
    const Point origin(60, 50);
    driver.tap(finger);
    EXPECT_EQ(reach(*ripples, origin), -1);
    // Taken while the field is at rest, as the reference for both the bent picture and the one
    // after the waves have died.
    const Bitmap still = driver.capture();

    ripples->enableTouchWave(true);
    driver.press(finger);
    EXPECT_NEAR(reach(*ripples, origin), 2.5, 0.5);
    // A wave travels 0.7 pixels in a step.
    advance(20 / 60.0);
    // Twenty steps of 0.7 carry the front 14 pixels, so 18 here becomes 32 after the next twenty.
    EXPECT_NEAR(reach(*ripples, origin), 18, 2);
    advance(20 / 60.0);
    EXPECT_NEAR(reach(*ripples, origin), 32, 2);
    EXPECT_TRUE(driver.capture().pixels != still.pixels);
    driver.screenshot("ripples");

    advance(3);
    EXPECT_EQ(reach(*ripples, origin), -1);
    EXPECT_TRUE(driver.capture().pixels == still.pixels);
}

}  // namespace
