/*
 * Sends touches, wheel turns and back keys through the driver and reads from the probes' log who
 * received them. The probe helper puts a named node on the stage and clears the log, so what
 * follows holds the reactions to input alone. A probe's accepts flag decides whether it takes an
 * event or lets others be asked, and its hook lets a test act from inside a handler.
 */
#include <gtest/gtest.h>

#include "engine/scene/Actions.h"
#include "engine/scene/Probe.h"
#include "support/ui/Driver.h"

using namespace engine;

namespace {

constexpr Point kInside{50, 50};

class InputTest : public testing::Test {
protected:
    // Without a parent the probe goes into the current scene. Its enter event, and whatever was
    // logged before, is dropped.
    Probe* probe(const char* name, Node* parent = nullptr, int z = 0) {
        Node& into = parent ? *parent : driver.scene();
        Probe* added = into.add(make<Probe>(name, log), z);
        log.clear();
        return added;
    }
    std::string events() { return std::exchange(log, {}); }

    // Has to outlive the probes that driver still holds when it is destroyed, so it comes first.
    std::string log;
    Driver driver;
};

TEST_F(InputTest, TouchesGoFromFrontToBackUntilOneIsSwallowed) {
    probe("bottom", nullptr, -1);
    Probe* parent = probe("parent");
    Probe* front = probe("front", parent);
    probe("behind", parent, -1);
    probe("hidden", nullptr, 5)->setVisible(false);

    driver.tap(kInside);
    EXPECT_EQ(events(), "front:began front:ended ");

    // The touch now goes on behind front. parent is asked but declines, so it gets no ended event,
    // while behind accepts and gets one.
    front->setSwallowsTouches(false);
    parent->accepts = false;
    driver.tap(kInside);
    EXPECT_EQ(events(), "front:began parent:began behind:began front:ended behind:ended ");
}

TEST_F(InputTest, HitTestingFollowsTransformsAndClipping) {
    Node* window = driver.show(Node::create({200, 200}));
    Probe* turned = probe("turned", window);
    turned->setPosition({100, 100});
    turned->setScale({2, 0.5});
    turned->setRotation(-90);  // Now covers x 50..100, y 100..300.
    const auto isHit = [&](Point point) { return !director().input().nodesAt(point).empty(); };

    EXPECT_TRUE(isHit({75, 290}));
    // This point would be hit if the turn were ignored. The one at height 290 is on the probe but
    // outside the 200 high window, so clipping decides about it.
    EXPECT_FALSE(isHit({125, 125}));
    window->setClipsChildren(true);
    EXPECT_FALSE(isHit({75, 290}));
    EXPECT_TRUE(isHit({75, 190}));
    // A scale of zero can't be inverted, so hit testing has to give no node rather than divide by
    // it.
    turned->setScale(0);
    EXPECT_FALSE(isHit({100, 100}));
}

TEST_F(InputTest, EachFingerStaysWithItsReceiver) {
    probe("left");
    probe("right")->setPosition({200, 0});
    driver.press(kInside, 0);
    driver.press({250, 50}, 1);
    // Finger 0 is now over right, but the node that accepted its press goes on receiving it.
    driver.move({250, 60}, 0);
    driver.release(0);
    EXPECT_EQ(events(), "left:began right:began left:moved left:ended ");

    driver.release(1);
    EXPECT_EQ(events(), "right:ended ");
}

TEST_F(InputTest, AReceiverThatLeavesTheStageIsCancelledAndFreed) {
    const WeakRef<Probe> node = probe("node");
    driver.press(kInside);
    node->removeFromParent();
    driver.frame();
    // The finger is still down, yet the press must not keep the removed node alive. The later
    // release then reports nothing.
    EXPECT_FALSE(node);
    driver.release();
    EXPECT_EQ(events(), "node:began node:exit node:cancelled ");
}

TEST_F(InputTest, TheWheelRisesToAncestorsButDoesNotPassThroughAShield) {
    probe("row", probe("list"))->accepts = false;
    driver.wheel(kInside, 1);
    EXPECT_EQ(events(), "row:wheel list:wheel ");

    // shield lies in front of list without being its child. Declining passes the wheel up to the
    // shield's ancestors, not to what is behind it.
    probe("shield")->accepts = false;
    driver.wheel(kInside, 1);
    EXPECT_EQ(events(), "shield:wheel ");
}

TEST_F(InputTest, TheOverlayIsAskedForTheBackKeyFirst) {
    probe("screen");
    Probe* card = probe("card", &director().overlay());
    driver.back();
    card->accepts = false;
    driver.back();
    EXPECT_EQ(events(), "card:back card:back screen:back ");
}

TEST_F(InputTest, AnyHandlerMayRemoveItsNodeItsParentOrItsScene) {
    const std::function<void(Node&)> removals[] = {
        [](Node& node) { node.removeFromParent(); },
        [](Node& node) { node.parent()->removeFromParent(); },
        [](Node&) { director().scene()->removeChildren(); },
        [](Node&) { director().show(Scene::create()); },
    };
    for (const auto& remove : removals) {
        // drag causes the first three moments; action and timer call the hook themselves, at 0.2
        // and 0.3 seconds, within the time advanced below.
        for (const std::string when : {"began", "moved", "ended", "wheel", "back", "action", "timer"}) {
            const WeakRef<Probe> node = probe("node", driver.show(Node::create()));
            node->hook = [&, self = node.get()](const std::string& event) {
                if (event == when) remove(*self);
                // Touches the node after its removal, so it has to stay alive until its handler
                // has returned.
                self->setTag(1);
            };
            // The callbacks hold the node weakly; a strong reference stored in its own action or
            // timer would keep it alive and fail the check below.
            node->run({act::delay(0.2), act::call([node] { node->hook("action"); }), act::moveBy(1, {1, 1})});
            node->every(0.3, [node] { node->hook("timer"); });

            driver.drag(kInside, {60, 60}, 0.05);
            driver.wheel(kInside, 1);
            driver.back();
            driver.advance(0.5);
            EXPECT_FALSE(node) << when;
        }
    }
}

}  // namespace
