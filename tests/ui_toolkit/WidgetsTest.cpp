/*
 * Tries the toolkit's buttons, badges, flags, banners, labels and input boxes one at a time and
 * checks their look and behaviour through pixels, sizes, styles and texts. Item counts come from
 * the fake context, which also counts finished animations. Several tests run a table of cases,
 * where one round must not disturb the next.
 */
#include <climits>

#include "ToolkitTest.h"
#include "engine/scene/Sprite.h"
#include "ui_toolkit/button/badgeButton.h"
#include "ui_toolkit/display/spBadge.h"
#include "ui_toolkit/display/spCoin.h"
#include "ui_toolkit/display/spFlag.h"
#include "ui_toolkit/display/spGameFinishAni.h"
#include "ui_toolkit/input/customEditBox.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/panel/textRoundBox.h"

namespace {

using engine::Point;
using WidgetsTest = ToolkitTest;

constexpr Point kMiddle{320, 568};

TEST_F(WidgetsTest, ButtonSinksAndDarkensWhilePressed) {
    int taps = 0;
    auto* button =
        placeButton(screen, spriteButton::create(makeRoundBox({100, 100})), {.at = kMiddle}, [&] { ++taps; });
    const engine::Color rest = driver.pixel(kMiddle);

    // At the very edge, from which the button moves away.
    driver.press(kMiddle + Point(-49, 0));
    driver.move(kMiddle + Point(-48, 0));
    EXPECT_EQ(button->position(), kMiddle + kPressOffset);
    // Pressed, the colour is halved; 2 allows for rounding.
    EXPECT_NEAR(driver.pixel(kMiddle).r, rest.r / 2, 2);
    EXPECT_EQ(taps, 0);
    driver.release();
    EXPECT_EQ(button->position(), kMiddle);
    EXPECT_EQ(driver.pixel(kMiddle), rest);
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetsTest, ADisabledButtonIsDarkOnlyWhenAskedAlsoFromItsOwnHandler) {
    auto* button = screen->add(spriteButton::create("circle_100"), kMiddle);
    const engine::Color rest = driver.pixel(kMiddle);
    button->showGray(true);
    // The second argument declines the dark look for this call, although showGray() has switched
    // it on.
    button->setEnabled(false, false);
    EXPECT_EQ(driver.pixel(kMiddle), rest);

    button->setEnabled(true);
    // The button is disabled while its own handler is still running, and must come out dark.
    button->onTap([&] { button->setEnabled(false); });
    driver.tap(button);
    EXPECT_LT(driver.pixel(kMiddle).r, rest.r);
}

TEST_F(WidgetsTest, ToolButtonsCountTheirOwnItems) {
    context.itemUndo = 0;
    context.itemHint = 1234;
    context.itemSearch = 7;
    // Indexed by kind: only kinds 0, 1 and 5 carry a badge. A count of 0 still shows one, and 1234
    // gets a separator and the only badge wider than 100.
    const std::string counts[] = {"0", "1,234", "", "", "", "7", ""};
    for (int kind = 0; kind <= badgeButton::STOP; ++kind) {
        const spBadge* badge =
            driver.find<spBadge>(screen->add(badgeButton::create(badgeButton::TBTN_TYPE(kind))));
        EXPECT_EQ(badge ? driver.find<LabelEx>(badge)->text() : "", counts[kind]);
        EXPECT_EQ(badge && badge->width() > 100, kind == badgeButton::HINT);
    }
    // Values on both sides of the range give null instead of a button.
    for (int kind : {-1, INT_MIN, badgeButton::STOP + 1}) {
        EXPECT_EQ(badgeButton::create(badgeButton::TBTN_TYPE(kind)), nullptr) << kind;
    }
}

TEST_F(WidgetsTest, CoinWidthFollowsTheAmount) {
    spCoin* coin = screen->add(spCoin::create(5), kMiddle);
    // Starting from 5 shows that the width follows a later change too, not just the first amount.
    coin->change(1000000);
    ASSERT_TRUE(driver.findText("1,000,000"));
    EXPECT_FLOAT_EQ(coin->width(), driver.findText("1,000,000")->width() + 70);
}

TEST_F(WidgetsTest, WhatIsNoCountryShowsTheUnknownFlag) {
    const std::pair<const char*, const char*> cases[] = {
        {"KR", "kr"}, {"ai_flag", "ai_flag"}, {"en", "xx"}, {"", "xx"}, {"main_back", "xx"}};
    // One flag goes through all the cases, so each change must also undo the one before: "en"
    // comes right after a valid picture.
    spFlag* changed = spFlag::create("us");
    for (const auto& [code, frame] : cases) {
        EXPECT_EQ(spFlag::create(code)->frameName(), frame);
        changed->change(code);
        EXPECT_EQ(changed->frameName(), frame);
    }
}

// The reference keeps the banner alive after it has left the screen, so that its last place can
// still be read.
TEST_F(WidgetsTest, ResultBannerFliesToTheCornerThenReportsAndLeaves) {
    const engine::Ref<spGameFinishAni> banner =
        screen->add(spGameFinishAni::create(GAMERESULT::TRESULT_LOSE), kMiddle);
    banner->startAnimation();
    advance(1.5);
    EXPECT_EQ(context.finishedAnimations, 0);
    advance(0.2);
    EXPECT_EQ(context.finishedAnimations, 1);
    EXPECT_EQ(banner->parent(), nullptr);
    // The right edge stops 20 short of the screen's 640, and the centre 101 above the banner's
    // height of 100, at y = 201.
    EXPECT_NEAR(banner->bounds().right(), 620, 0.1);
    EXPECT_NEAR(banner->position().y, FakeUiContext::kBannerHeight + 101, 0.1);
}

TEST_F(WidgetsTest, ResultBannerIsOneItalicLabelRimmedInItsOwnColour) {
    spGameFinishAni* banner = screen->add(spGameFinishAni::create(GAMERESULT::TRESULT_WIN), kMiddle);
    const std::vector<LabelEx*> labels = driver.findAll<LabelEx>(banner);
    // The rim and the shadow come from the style of a single label, not from copies laid behind
    // it.
    ASSERT_EQ(labels.size(), 1u);
    const engine::TextStyle& style = labels[0]->style();
    EXPECT_EQ(style.outline, (engine::Outline{labels[0]->color(), 6}));
    EXPECT_EQ(style.shadow, (engine::Shadow{kDeepShadow, engine::kBlack}));
    EXPECT_TRUE(style.italic);
}

TEST_F(WidgetsTest, LabelsCastAShadowOnlyWhenAskedTo) {
    const struct {
        LabelLook look;
        engine::Shadow shadow;
    } cases[] = {
        {{.size = 36, .color = palette::kLightText}, {}},
        {{.size = 36, .color = palette::kBrown, .outline = 1}, {}},
        {{.size = 36, .color = palette::kInk}, {}},
        {{.size = 36, .color = palette::kLightText, .shadow = kShadow}, {kShadow, engine::kBlack}},
    };
    for (const auto& [look, shadow] : cases) EXPECT_EQ(makeLabel("Rank", look)->style().shadow, shadow);
}

TEST_F(WidgetsTest, CaptionPlatesShrinkALongTextToTheirWidthLessTen) {
    for (const textRoundBox::TTYPE style : {textRoundBox::LIGHT, textRoundBox::DARK}) {
        textRoundBox* box = screen->add(textRoundBox::create("Undo", style), kMiddle);
        EXPECT_FLOAT_EQ(driver.find<LabelEx>(box)->scale().x, 1);
        box = screen->add(textRoundBox::create(std::string(40, 'W'), style), kMiddle);
        // Forty letters are scaled down until 10 of the plate's width stays free, while "Undo"
        // above keeps its scale of 1.
        EXPECT_NEAR(driver.find<LabelEx>(box)->bounds().width, box->width() - 10, 0.01);
    }
}

TEST_F(WidgetsTest, InputsFilterWhatIsPastedAndReportOnce) {
    const struct {
        customEditBox::InputType type;
        std::string pasted;
        std::string kept;
    } cases[] = {
        {customEditBox::TEXT, " a“b”/c\\'d\" 한 ", "abcd 한"},
        {customEditBox::TEXT, std::string(40, 'x'), std::string(32, 'x')},
        {customEditBox::NUMBER, "1a2 3", "123"},
        {customEditBox::PASSWORD, "12ab345678", "123456"},
        {customEditBox::InputType(9), " a/b ", "a/b"},
    };
    for (const auto& [type, pasted, kept] : cases) {
        customEditBox* input = screen->add(customEditBox::create(type, {540, 70}), {50, 500});
        int changes = 0;
        input->_textChangedCallback = [&] { ++changes; };
        // The tap gives the box the focus, which makes it the receiver of the text below. That
        // arrives as one piece, so one change is reported however much is filtered.
        driver.tap(input);
        driver.director().input().textReceiver()->onText(pasted);
        EXPECT_EQ(input->getText(), kept);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(driver.sees(kept), type != customEditBox::PASSWORD);
        // The next box takes the same place, and this one's callback refers to a counter that ends
        // with the round.
        input->removeFromParent();
    }
}

TEST_F(WidgetsTest, ABlankTypedAtAnEndGoesAtOnceAndOneBetweenWordsStays) {
    customEditBox* input = screen->add(customEditBox::create(customEditBox::TEXT, {540, 70}), {50, 500});
    const engine::EditBox* field = driver.find<engine::EditBox>(input);
    driver.tap(input);
    // Sent key by key, so the blank after "Ann" is at the end when it arrives and is gone before
    // "Lee" follows.
    for (const char key : std::string(" Ann ")) driver.type({key});
    EXPECT_EQ(field->text(), "Ann");
    driver.type("Lee");
    EXPECT_EQ(field->text(), "AnnLee");

    // Three steps left from the end put the caret between "Ann" and "Lee", where a blank is no
    // longer at an end.
    for (int i = 0; i < 3; ++i) driver.key(engine::EditKey::Left);
    driver.type(" ");
    EXPECT_EQ(field->text(), "Ann Lee");
}

}  // namespace
