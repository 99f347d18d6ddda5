/*
 * Steps a clock by hand and checks where actions and timers have brought a node at chosen moments.
 * A fixture node is already on the stage, and count gives an action that notes it was reached, so
 * tests can see both the values and whether a sequence went on. The driver advances in frames, 60
 * to the second, and several tests depend on steps that end between two of them.
 */
#include <gtest/gtest.h>

#include "engine/scene/Actions.h"
#include "support/ui/Driver.h"

using namespace engine;

namespace {

class ActionsTest : public testing::Test {
protected:
    Action* count() {
        return act::call([this] { ++calls; });
    }

    Driver driver;
    // Made by driver, so it has to be declared after it. The Ref keeps the node alive in tests
    // that take it off the stage.
    Ref<Node> node = driver.show(Node::create());
    int calls = 0;
};

TEST_F(ActionsTest, StepsRunInOrderAndEndExactlyOnTheirGoals) {
    node->run({act::moveTo(0.2, {100.1, 30}),
               act::together({act::scaleTo(0.1, {2, 3}), act::fadeTo(0.2, 55), act::rotateBy(0.1, 90)}),
               count()});
    driver.advance(0.1);
    EXPECT_NEAR(node->position().y, 15, 0.01);
    // 0.3 seconds in, the move has ended and the group has run for 0.1: scaling is complete, while
    // the fade from 255 to 55 is halfway, at 155.
    driver.advance(0.2);
    EXPECT_EQ(node->position(), Point(100.1, 30));
    EXPECT_EQ(node->scale(), Scale(2, 3));
    EXPECT_EQ(node->opacity(), 155);
    EXPECT_EQ(calls, 0);
    driver.advance(0.1);
    EXPECT_EQ(node->rotation(), 90);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, RepetitionsLoseNoTimeBetweenFrames) {
    node->run(act::forever({act::delay(0.007), count()}));
    node->run(act::forever({act::moveBy(0.3, {30, 0})}));
    driver.advance(1);
    // 1 / 0.007 is 142.8, so 142 rounds are complete. A frame is longer than two rounds; starting
    // afresh at each frame would lose most of them.
    EXPECT_EQ(calls, 142);
    EXPECT_NEAR(node->position().x, 100, 0.01);
}

TEST_F(ActionsTest, AnEndlessLoopThatTakesNoTimeRunsOnceAFrame) {
    node->run(act::forever({count()}));
    node->run(act::forever({}));
    driver.advance(0.5);
    EXPECT_EQ(calls, 30);
}

TEST_F(ActionsTest, MovesAddUpAlsoWhenEased) {
    node->run(act::moveBy(1, {100, 0})->eased(ease::out(2)));
    node->run(act::jumpBy(1, {}, 40, 1));
    driver.advance(0.5);
    // Halfway through, the eased move has covered 1 - 0.5 * 0.5 = 0.75 of its way, and the jump
    // adds its full height of 40.
    EXPECT_NEAR(node->position().distanceTo({75, 40}), 0, 0.01);
    driver.advance(0.5);
    EXPECT_NEAR(node->position().distanceTo({100, 0}), 0, 0.01);
}

TEST_F(ActionsTest, StoppingFromWithinEndsTheSequenceAndANewActionGetsNoPastTime) {
    node->run({act::delay(0.1), act::call([&] {
                   node->stopActions();
                   node->run(act::moveBy(1, {60, 0}));
               }),
               count()});
    driver.advance(0.1);
    // The new move starts from the next frame and inherits nothing of the one in which the old
    // sequence was stopped.
    EXPECT_EQ(node->position().x, 0);
    driver.advance(2);
    EXPECT_EQ(node->position().x, 60);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionsTest, AStoppedBlinkLeavesTheNodeVisible) {
    node->run(act::forever({act::blink(1, 1)}));
    driver.advance(0.25);
    EXPECT_FALSE(node->isVisible());
    node->stopActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, AnActionOnAnotherNodeEndsWhenThatNodeIsGone) {
    Node* other = driver.show(Node::create());
    node->run({act::on(other, act::moveBy(1, {60, 0})), count()});
    driver.advance(0.5);
    EXPECT_NEAR(other->position().x, 30, 0.01);
    other->removeFromParent();
    driver.advance(0.1);
    // Half a second of the move was left, so the count shows that the sequence went on as soon as
    // its target was gone.
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, TimersAreReplacedByKeyWaitWhileDetachedAndEndWithRemoval) {
    node->after(
        0.1, [&] { calls += 100; }, "key");
    // Takes the place of the timer with the same key; had both run, calls would reach 101.
    node->after(
        0.2, [&] { ++calls; }, "key");
    node->stopActions();
    node->detach();
    driver.advance(1);
    EXPECT_EQ(calls, 0);
    driver.scene().add(node.get());
    driver.advance(0.2);
    EXPECT_EQ(calls, 1);

    node->add(Node::create())->every(0.1, [&] { ++calls; });
    // Unlike detach, this ends the timers for good, those of children included, so coming back to
    // the stage revives nothing.
    node->removeFromParent();
    driver.scene().add(node.get());
    driver.advance(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
