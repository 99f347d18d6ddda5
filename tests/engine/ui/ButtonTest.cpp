/*
 * Presses one button with finger 0 and another with finger 1, then lifts finger 1 first, so that
 * the second button's handler runs while the first is still held.
 */
#include "engine/ui/Button.h"
#include "support/ui/UiTest.h"

namespace engine {
namespace {

using ButtonTest = UiTest;

TEST_F(ButtonTest, AHeldButtonIsNotTappedOnceAnotherHasCoveredItOrEndedItsScene) {
    const auto addButton = [&scene = driver.scene()](Size size, Point at) {
        Button* const button = scene.add(make<Button>(), at);
        button->setSize(size);
        return button;
    };
    Button* const held = addButton({100, 100}, {100, 100});
    Button* const other = addButton({100, 100}, {400, 100});
    int taps = 0;
    held->onTap([&] { ++taps; });
    const auto tapBoth = [&](std::function<void()> handler) {
        other->onTap(std::move(handler));
        driver.press(held->position(), 0);
        driver.press(other->position(), 1);
        driver.director().input().touchUp(1, other->position());
        driver.release(0);
    };

    // The empty handler leaves the held button alone, so lifting finger 0 counts as its tap. The
    // count must then stay at 1 while later handlers cover the button or replace its scene.
    tapBoth({});
    EXPECT_EQ(taps, 1);

    Node* popup = nullptr;
    tapBoth([&] { popup = addButton(designSize(), designSize().center()); });
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(held->isPressed());

    popup->removeFromParent();
    tapBoth([&] { driver.director().show(Scene::create()); });
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace engine
