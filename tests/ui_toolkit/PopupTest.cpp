/*
 * Checks how popups share the screen with what lies beneath: who gets a tap, who gets the back
 * key, and what is left registered once a popup or its scene goes. A tap area over the whole first
 * screen notes "beneath" when a tap gets through, and callbacks made by note() add their own
 * names, so the events show who answered and in what order.
 */
#include "ToolkitTest.h"
#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/woodPanel.h"
#include "ui_toolkit/popup/alertBox.h"
#include "ui_toolkit/scene/_basePopupLayer.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class OnlyPopup : public LiveInstance<OnlyPopup, popupBase> {};

class PopupTest : public ToolkitTest {
protected:
    PopupTest() { screen->add(makeTouchArea())->onTap(note("beneath")); }

    spriteButton* makeTouchArea() {
        spriteButton* area = spriteButton::create(screen->size());
        area->setPosition(screen->center());
        return area;
    }

    // The text is captured by value, because the callback runs long after the argument is gone.
    std::function<void()> note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    std::vector<std::string> events;
};

TEST_F(PopupTest, MessageBoxBlocksTheScreenUntilAButtonAnswers) {
    alertBox* box = showAlert("Sure?", note("first"));
    box->addBtn(alertBox::BTN_OK, note("second"));
    // A kind the box does not know adds no button, and below a click on a button it does not have
    // is ignored: neither leaves a text or an event.
    box->addBtn(7, note("unknown"));
    advance(0.2);
    driver.tap({20, 20});
    box->onClick(alertBox::BTN_YES);
    EXPECT_THAT(driver.texts(), ElementsAre("Sure?", "OK"));

    driver.tapText("OK");
    driver.tap({20, 20});
    // The button's own callback replaces the one given to showAlert(). Of the two taps in the
    // corner only the one after closing gets through.
    EXPECT_THAT(events, ElementsAre("second", "beneath"));
    EXPECT_THAT(context._vecPopup, IsEmpty());
}

TEST_F(PopupTest, BackKeyAnswersTheNewestBoxWithItsFirstCallback) {
    showAlert("older");
    alertBox* box = alertBox::create("newer");
    box->addBtn(alertBox::BTN_NO);
    // The first button has no callback, so the back key runs this one. It opens another box while
    // its own is being answered, and that one must survive the closing.
    box->addBtn(alertBox::BTN_YES, [] { showAlert("opened by the answer"); });

    driver.back();
    advance(0.2);
    EXPECT_TRUE(driver.sees("opened by the answer"));
    EXPECT_FALSE(driver.sees("newer"));
    driver.back();
    driver.back();
    EXPECT_THAT(driver.texts(), IsEmpty());
    // Three presses went to the newer box, the one it opened and the older one; only the fourth
    // reaches the screen.
    EXPECT_EQ(screen->backPresses, 0);
    driver.back();
    EXPECT_EQ(screen->backPresses, 1);
}

TEST_F(PopupTest, MessageBoxGrowsWithItsTextAndSpreadsItsButtons) {
    alertBox* box = alertBox::create(std::string(200, 'w'));
    const engine::Node* panel = driver.find<woodPanel>();
    const engine::Node* message = driver.find<LabelEx>();
    EXPECT_GT(message->height(), 200);
    EXPECT_FLOAT_EQ(panel->height(), message->height() + 80);

    // Adding a button moves the earlier ones too. The centres mirror each other about 270: 160 and
    // 380 are 110 away, 98.7 and 441.3 are 171.3 away.
    const std::vector<float> expected[] = {{270}, {160, 380}, {98.7f, 270, 441.3f}};
    for (int kind = 0; kind < 3; ++kind) {
        box->addBtn(kind);
        std::vector<float> centres;
        for (int each = 0; each <= kind; ++each)
            centres.push_back(panel->childWithTag(1000 + each)->position().x);
        EXPECT_THAT(centres, Pointwise(FloatNear(0.1f), expected[kind]));
    }
    // The buttons add 100 to the height once, not for each of the three.
    EXPECT_FLOAT_EQ(panel->height(), message->height() + 180);
}

TEST_F(PopupTest, AClosedPopupCountsNoLongerThoughItStillLives) {
    // The reference keeps the popup alive, so it is onClose() and not the destructor that must
    // clear the registration.
    const engine::Ref<OnlyPopup> closed = openPopup<OnlyPopup>();
    EXPECT_EQ(OnlyPopup::_this, closed);
    closed->onClose();
    EXPECT_EQ(OnlyPopup::_this, nullptr);
    EXPECT_FALSE(context.popCloseByBackKey());
}

TEST_F(PopupTest, AReplacedSceneTakesItsPopupsAlongAndLeavesItsSuccessorsAlone) {
    const engine::Ref<OnlyPopup> older = openPopup<OnlyPopup>();
    showNewScreen();
    // Opened before the frame that brings the new scene on stage, so the old scene goes when the
    // newer popup is already registered and must not clear its entries.
    OnlyPopup* newer = openPopup<OnlyPopup>();
    driver.frame();

    EXPECT_EQ(newer->parent(), screen);
    EXPECT_EQ(OnlyPopup::_this, newer);
    EXPECT_THAT(context._vecPopup, ElementsAre(newer));
    EXPECT_EQ(context._pCurLayer, screen);
    EXPECT_EQ(_baseSceneLayer::_pCurBaseSceneLayer, screen);
}

TEST_F(PopupTest, SceneBlockerIsOneAndFollowsTheLastRequestForTheIndicator) {
    // With no blocker up yet this must not take the count of indicators below zero.
    screen->hideNoTouch();
    screen->showNoTouch(true, -1);
    screen->showNoTouch(true, -1);
    EXPECT_EQ(context.indicators, 1);
    driver.tap({20, 20});
    screen->showNoTouch(false, zorder::kBlocker);
    EXPECT_EQ(context.indicators, 0);
    driver.tap({20, 20});
    // One of two taps got through: at z-order -1 the blocker lies beneath the tap area, at
    // kBlocker above it.
    EXPECT_EQ(events.size(), 1u);

    screen->hideNoTouch();
    driver.tap({20, 20});
    EXPECT_EQ(events.size(), 2u);
    // The indicator was already hidden by the last request, so removing the blocker must not hide
    // it again.
    EXPECT_EQ(context.indicators, 0);
}

TEST_F(PopupTest, PopupLayersTakeTheBackKeyNewestFirstWhateverTheirZOrder) {
    auto* older = screen->add(engine::make<_basePopupLayer>(), 5);
    // The newer layer lies beneath the older one, so the back key would go to the wrong one if it
    // followed the z-order.
    screen->add(engine::make<_basePopupLayer>(), -5);
    older->showNoTouch(true, note("blocker"));
    driver.tap({20, 20});
    EXPECT_THAT(events, ElementsAre("blocker"));

    driver.back();
    EXPECT_THAT(_basePopupLayer::_queuePopupLayer, ElementsAre(older));
    driver.back();
    EXPECT_EQ(screen->backPresses, 0);
    driver.back();
    EXPECT_EQ(screen->backPresses, 1);
}

}  // namespace
