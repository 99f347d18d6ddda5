/*
 * Tests the nodes and the action that carry a shader effect: image view, sprite, button and
 * ShaderAction. A colour test puts a node at kSpot, sets an effect, lets time pass through the
 * driver and compares the pixel drawn there with a value worked out by hand. The first test looks
 * at the bound program instead, and the button tests also send touches and record the callbacks.
 * The frames "orange" and "blue" come from the base fixture.
 */
#include "ui_toolkit/extras/ExtrasTest.h"
#include "ui_toolkit/extras/shaders/ButtonEx.h"
#include "ui_toolkit/extras/shaders/ImageViewEx.h"
#include "ui_toolkit/extras/shaders/ShaderAction.h"
#include "ui_toolkit/extras/shaders/ShaderSprite.h"

namespace {

using engine::Color;
using engine::Point;

class EffectCarriers : public ExtrasTest {
protected:
    ButtonEx* addButton(const std::string& pressed = {}) {
        return screen->add(ButtonEx::create("orange", pressed, "", TextureType::SpriteFrame), kSpot);
    }

    Color seenWhilePressed() {
        driver.press(kSpot);
        const Color color = seen();
        driver.release();
        return color;
    }

    void expectProgram(const engine::Sprite* sprite, const std::string& name) {
        engine::Program* cached =
            name.ends_with("::") ? nullptr : driver.director().renderer().namedProgram(name, "");
        // A name ending in "::" means that no effect is expected. Without this check a misspelt
        // name would give a null program, and a sprite that failed to bind would match it below.
        EXPECT_EQ(cached == nullptr, name.ends_with("::")) << name << " is not in the cache";
        EXPECT_EQ(sprite->effect() ? &sprite->effect()->program() : nullptr, cached) << name;
    }
};

TEST_F(EffectCarriers, EachTypeNumberBindsItsCachedProgramAndAnyOtherNone) {
    auto* view = ImageViewEx::create("orange", TextureType::SpriteFrame);
    // The position in the list is the number cast to the enum: GaussianBlur is 2 here, while 0 and
    // 10 must bind nothing.
    for (int type = 0;
         const std::string name : {"", "Grayscale", "GaussianBlur", "Halftone", "Pixellate", "Polkadot",
                                   "Sepia", "Sketch", "Vignette", "Trapezoid", ""}) {
        view->setShader(static_cast<ImageViewEx::ShaderType>(type++));
        expectProgram(view, "ShaderType::" + name);
    }

    auto* sprite = ShaderSprite::createWithSpriteFrameName("orange");
    for (int type = 0; const std::string name :
                       {"", "Grayscale", "White", "GaussianBlur", "Halftone", "Pixellate", "Polkadot",
                        "Sepia", "Sketch", "Vignette", "Trapezoid", "", "WaterWave", ""}) {
        sprite->setShader(static_cast<ShaderSprite::ShaderType>(type++));
        expectProgram(sprite, "ShaderType::" + name);
    }

    // Starts at -1 to try a number below the range. 16, right after Pinch, lies above it and has
    // to take away the program that the previous action bound.
    for (int type = -1;
         const std::string name :
         {"", "", "Grayscale", "White", "GaussianBlur", "Halftone", "Pixellate", "Polkadot", "Sepia",
          "Sketch", "Vignette", "Trapezoid", "WaterWave", "Noise", "Emboss", "Swirl", "Pinch", ""}) {
        sprite->run(ShaderAction::create(static_cast<ShaderAction::Type>(type++), 1, 0, 1));
        expectProgram(sprite, "Type::" + name);
    }
}

TEST_F(EffectCarriers, ViewsOfOneProgramKeepTheirOwnArgumentsAndFadeWithTheirNode) {
    auto* grey = screen->add(ImageViewEx::create("orange", TextureType::SpriteFrame), kSpot);
    auto* plain = screen->add(ImageViewEx::create("orange", TextureType::SpriteFrame), kSpot * 2);
    grey->setShader(ImageViewEx::ShaderType::Grayscale, 1);
    plain->setShader(ImageViewEx::ShaderType::Grayscale, 1);
    // Both views use one program, so an argument kept there and not in the view would turn the
    // first one orange too.
    plain->setShaderArgValue(0);
    EXPECT_THAT(seen(), LooksLike(kGreyedOrange));
    EXPECT_THAT(driver.pixel(kSpot * 2), LooksLike(kOrange));

    grey->setOpacity(128);
    // Over black, opacity 128 leaves 114 * 128 / 255 = 57.
    EXPECT_THAT(seen(), LooksLike(Color(57, 57, 57)));
}

TEST_F(EffectCarriers, AnActionFadesASpriteOrAButtonToGreyAndBack) {
    for (engine::Node* node :
         std::vector<engine::Ref<engine::Node>>{engine::Sprite::create("orange"), addButton()}) {
        const engine::Ref action = ShaderAction::create(ShaderAction::Type::Grayscale, 1, 0, 1);
        screen->add(node, kSpot)->run(action);
        EXPECT_THAT(seen(), LooksLike(kOrange));
        advance(0.5);
        // Halfway from (200, 100, 0) to grey 114: 314 / 2 = 157, 214 / 2 = 107 and 114 / 2 = 57.
        EXPECT_THAT(seen(), LooksLike(Color(157, 107, 57)));
        advance(0.5);
        EXPECT_THAT(seen(), LooksLike(kGreyedOrange));
        node->run(action->reverse());
        advance(1);
        EXPECT_THAT(seen(), LooksLike(kOrange));
    }
}

TEST_F(EffectCarriers, AWhiteFlashFadesOut) {
    auto* sprite = screen->add(ShaderSprite::createWithSpriteFrameName("blue"), kSpot);
    sprite->setShader(ShaderSprite::ShaderType::White, 2);
    EXPECT_THAT(seen(), LooksLike(engine::kWhite));
    advance(1.5);
    // After 1.5 of the 2 seconds a quarter of the white is left: 0.25 * 255 = 64 is added to each
    // channel, and 200 + 64 stops at 255.
    EXPECT_THAT(seen(), LooksLike(Color(64, 64, 255)));
    advance(1);
    EXPECT_THAT(seen(), LooksLike(kBlue));
}

TEST_F(EffectCarriers, AShineComesEveryOneToFiveSeconds) {
    auto* sprite = screen->add(ShaderSprite::createWithSpriteFrameName("orange"), kSpot);
    sprite->makeRandomShinyEffect();
    advance(0.2);
    // The shine multiplies by 1 + 0.8 * sin(8 * t), and sin(1.6) is almost 1: 100 * 1.8 = 180,
    // while 200 * 1.8 is cut to 255.
    EXPECT_THAT(seen(), LooksLike(Color(255, 180, 0)));
    advance(0.3);
    EXPECT_THAT(seen(), LooksLike(kOrange));

    std::vector<float> pauses;
    const auto clock = [&] { return std::get<float>(sprite->effect()->uniforms().at("timePI")); };
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const float before = clock();
        driver.frame();
        // The clock climbs until the next shine sets it back, so its last value before a drop is
        // the length of that round.
        if (clock() < before) pauses.push_back(before);
    }
    ASSERT_GE(pauses.size(), 5u);
    EXPECT_THAT(pauses, testing::Each(testing::FloatNear(3, 2.02f)));
    EXPECT_NE(pauses[0], pauses[1]);
}

TEST_F(EffectCarriers, TheLauncherImageIsAShaderSpriteWhoseWavesRun) {
    ShaderSprite* image = ShaderSprite::createLauncherImage();
    ASSERT_NE(image, nullptr);
    screen->add(image, screen->center())->setShader(ShaderSprite::ShaderType::WaterWave, 5);
    const engine::Bitmap before = driver.capture();
    advance(0.2);
    EXPECT_TRUE(before.pixels != driver.capture().pixels);
}

TEST_F(EffectCarriers, AButtonShowsItsStateInEachStyle) {
    struct Style {
        ButtonEx::Shader shader;
        Color normal, pressed, disabled;
    };
    ButtonEx* button = addButton("blue");
    // Orange averages 100. Status halves it when pressed and, when disabled, shows the average at
    // half alpha, which is 50 over black. Only Default shows the blue pressed picture.
    for (const Style& style : {Style{ButtonEx::Shader::Status, kOrange, {100, 50, 0}, {50, 50, 50}},
                               Style{ButtonEx::Shader::Grey, {100, 100, 100}, {50, 50, 50}, {100, 100, 100}},
                               Style{ButtonEx::Shader::Default, kOrange, kBlue, kOrange}}) {
        // The previous round left the button disabled.
        button->setEnabled(true);
        button->setStateShader(style.shader);
        EXPECT_THAT(seenWhilePressed(), LooksLike(style.pressed));
        EXPECT_THAT(seen(), LooksLike(style.normal));
        button->setEnabled(false);
        EXPECT_THAT(seen(), LooksLike(style.disabled));
    }
}

TEST_F(EffectCarriers, AButtonTakesTouchesInItsMarginAndKeepsItsTitleCentred) {
    ButtonEx* button = addButton();
    int taps = 0;
    button->onTap([&] { ++taps; });
    button->setTouchMargin({.left = 20, .top = 10});
    // The button reaches 50 sideways and 30 up and down, with its margin 70 to the left and 40 up.
    // Each point is 5 beyond one border; (-65, 35) below is inside.
    for (const Point outside : {Point(55, 0), Point(0, -35), Point(-75, 0)}) driver.tap(kSpot + outside);
    EXPECT_EQ(taps, 0);
    driver.tap(kSpot + Point(-65, 35));
    button->performClickEvent();
    EXPECT_EQ(taps, 2);

    button->setTitleImage("blue", {0, 100}, TextureType::SpriteFrame);
    button->setSize({400, 400});
    // The title stays 100 x 60 while the button grows, so blue spans x from -50 to 50 and y from
    // 70 to 130 about the button's centre.
    EXPECT_THAT(driver.pixel(kSpot + Point(45, 125)), LooksLike(kBlue));
    EXPECT_THAT(driver.pixel(kSpot + Point(55, 125)), LooksLike(kOrange));
}

TEST_F(EffectCarriers, ALongPressNeedsARestingFingerAndIsNoTap) {
    ButtonEx* button = addButton();
    std::string events;
    button->onTap([&] { events += "tap "; });
    // Logs another word if the button still counts as pressed, so "long " below also proves that
    // the press was ended before this call.
    button->setLongTouchEventListener([&] { events += button->isPressed() ? "still pressed " : "long "; });
    const auto hold = [&](double seconds, float stray) {
        driver.press(kSpot);
        driver.move(kSpot + Point(stray, 0));
        advance(seconds);
        driver.release();
        advance(1);
        return std::exchange(events, "");
    };
    EXPECT_EQ(hold(0.9, 0), "tap ");
    EXPECT_EQ(hold(1.1, 9), "long ");
    EXPECT_EQ(hold(1.1, 11), "tap ");
}

}  // namespace
