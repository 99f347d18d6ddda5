/*
 * Checks how the director changes scenes, pauses, and maps between window pixels and design units.
 * Scenes hold a Probe that writes into a shared log, so one string shows which scenes entered,
 * left or received a key, and in what order. Scenes are requested through show and take the stage
 * as the driver goes on.
 */
#include <gtest/gtest.h>

#include "engine/core/Scheduler.h"
#include "engine/scene/ColorBox.h"
#include "engine/scene/Probe.h"
#include "support/ui/Driver.h"

using namespace engine;

namespace {

class DirectorTest : public testing::Test {
protected:
    Scene* scene(const char* name) { return Scene::holding(make<Probe>(name, log), name); }
    // Returns the log and empties it, so the next check starts afresh.
    std::string events() { return std::exchange(log, {}); }

    // Declared before driver and so destroyed after it, because probes still on the stage keep a
    // reference to it.
    std::string log;
    Driver driver{{200, 400}};
};

TEST_F(DirectorTest, TheOldSceneIsGoneBeforeTheNewOneEnters) {
    director().show(scene("old"));
    const WeakRef<Scene> old = &driver.scene();
    // Replaced before it got its turn, so this scene must leave no trace in the log.
    director().show(scene("overtaken"));
    Scene* next = scene("new");
    static_cast<Probe*>(next->children().front().get())->hook = [old](const std::string&) {
        EXPECT_FALSE(old);
    };
    director().show(next);

    driver.tap({50, 50});
    EXPECT_EQ(events(), "old:enter old:exit new:enter ");
}

TEST_F(DirectorTest, ASlideShowsBothScenesAndTakesNoInput) {
    constexpr Color kOld{255, 0, 0}, kNew{0, 0, 255};
    // Both boxes are far wider than the window, so they fill it wherever the slide has moved them.
    driver.show(ColorBox::create({1000, 400}, kOld));
    Scene* next = scene("new");
    next->add(ColorBox::create({1000, 400}, kNew), {-500, 0});
    director().show(next, Transition::slideFromRight(0.3));

    driver.advance(0.1);
    EXPECT_EQ(driver.pixel({10, 200}), kOld);
    EXPECT_EQ(driver.pixel({190, 200}), kNew);
    // Pressed in the middle of the slide, this must reach neither scene; the single new:back comes
    // from the later press.
    driver.back();
    driver.advance(0.3);
    EXPECT_EQ(next->position(), Point());
    driver.back();
    EXPECT_EQ(events(), "new:enter new:back ");
}

TEST_F(DirectorTest, HooksMayRearrangeTheTreeWhileItEnters) {
    Scene* next = Scene::create();
    Probe* first = next->add(make<Probe>("first", log));
    Probe* doomed = next->add(make<Probe>("doomed", log));
    // The probe runs its hook before it logs, so late, which enters as soon as it is added, comes
    // first. doomed is gone before its turn and never enters.
    first->hook = [=, this](const std::string& event) {
        if (event != "enter") return;
        doomed->removeFromParent();
        first->add(make<Probe>("late", log));
    };
    director().show(next);
    driver.frame();
    EXPECT_EQ(events(), "late:enter first:enter ");
}

TEST_F(DirectorTest, NothingRunsWhilePaused) {
    int calls = 0;
    driver.scene().after(0.1, [&] { ++calls; });
    runOnMainThread([&] { ++calls; });
    director().pause();
    driver.advance(1);
    EXPECT_EQ(calls, 0);
    director().resume();
    driver.advance(0.1);
    EXPECT_EQ(calls, 2);
}

TEST(ViewTest, CentresTheWholeDesignAreaAndMapsPixelsBothWays) {
    View view({1000, 480});
    view.setDesignSize({640, 960});
    // The scale is the smaller of 1000 / 640 and 480 / 960, that is 0.5, which leaves (1000 - 320)
    // / 2 = 340 on either side. Pixels count down from the top, scene units up from the bottom.
    EXPECT_EQ(view.viewport(), Rect(340, 0, 320, 480));
    EXPECT_EQ(view.toScene({340, 0}), Point(0, 960));
    EXPECT_EQ(view.toPixel({640, 240}), Point(660, 360));

    view.setFrameSize({320, 1000});
    EXPECT_EQ(view.viewport(), Rect(0, 260, 320, 480));
    EXPECT_EQ(view.toScene({160, 740}), Point(320, 0));
}

}  // namespace
