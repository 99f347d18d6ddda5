/*
 * Sends drags, flings, wheel turns and pinches to scroll and zoom views and checks where their
 * content comes to rest. Offsets are zero at the top left and grow negative as the content moves
 * up or left. Several tests put a button inside the view to see which of the two gets the touch.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ZoomView.h"
#include "support/ui/UiTest.h"

namespace engine {
namespace {

template <class T>
T* makeSized(Size size) {
    T* node = make<T>();
    node->setSize(size);
    return node;
}

class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        view->setDirection(ScrollView::Direction::Vertical);
        view->setContentSize({800, 3000});
    }

    /// A drag that comes to rest before the finger lifts.
    void dragSlowly(Point from, Point to) {
        driver.press(from);
        driver.move(to);
        advance(0.2);
        driver.release();
    }

    ScrollView* view = driver.show(ScrollView::create({400, 600}));
};

TEST_F(ScrollViewTest, FollowsADragAndFliesOnOnlyAfterAFling) {
    // The finger moves by (-200, -300), but a vertical view ignores the sideways part.
    dragSlowly({300, 500}, {100, 200});
    advance(2);
    EXPECT_EQ(view->offset(), Point(0, -300));

    driver.drag({200, 500}, {200, 200});
    advance(2);
    // The drag itself reaches only -600, so passing -800 takes a fling.
    EXPECT_LT(view->offset().y, -800);
    EXPECT_FALSE(view->isAutoScrolling());

    driver.drag({200, 100}, {200, 590}, 0.05);
    advance(2);
    EXPECT_EQ(view->offset(), Point());
}

TEST_F(ScrollViewTest, AButtonInsideTakesTapsAndLeavesDragsAndTheWheelToTheView) {
    int taps = 0;
    view->content()->add(makeSized<Button>({400, 2000}), {200, 1000})->onTap([&] { ++taps; });
    // Five units still count as a tap, while the next drag of 100 scrolls. The tap at 700 lies
    // below the 600 high view, so the button must not get it.
    dragSlowly({200, 300}, {200, 295});
    dragSlowly({200, 300}, {200, 200});
    driver.tap({200, 700});
    EXPECT_EQ(taps, 1);

    driver.wheel({200, 300}, 1);
    driver.wheel({200, 300}, 1);
    advance(0.5);
    EXPECT_EQ(view->offset(), Point(0, -340));
}

TEST_F(ScrollViewTest, AButtonIsNotTappedByAFingerThatLeftAndMayRemoveItsSurroundings) {
    // With its touches off the view cannot claim the drag, so the button itself has to notice that
    // the finger left.
    view->setTouchEnabled(false);
    const WeakRef<Button> button = view->content()->add(makeSized<Button>({100, 100}), {200, 200});
    button->onTap([&] { view->removeFromParent(); });
    driver.drag({200, 200}, {350, 200});
    ASSERT_TRUE(button);
    driver.tap(button);
    EXPECT_FALSE(button);
}

TEST_F(ScrollViewTest, ZoomsWithinItsLimitsAboutThePointerOrTheFingers) {
    ZoomView* zoomed = driver.show(makeSized<ZoomView>({600, 600}));
    zoomed->setZoomLimits(1, 2);
    driver.wheel({100, 500}, 3);
    EXPECT_GT(zoomed->zoom(), 1.2);
    EXPECT_LT(zoomed->content()->toLocal({100, 500}).distanceTo({100, 500}), 0.01);

    driver.pinch({300, 300}, 50, 400);
    EXPECT_EQ(zoomed->zoom(), 2);
    EXPECT_EQ(zoomed->touchCount(), 0);
    driver.drag({500, 500}, {-900, -900});
    // At zoom 2 the content is 1200 wide in a view of 600, which leaves offsets down to -600. A
    // zoom of 0.5 is raised to 1, where only zero is left.
    EXPECT_EQ(zoomed->offset(), Point(-600, -600));
    zoomed->setZoom(0.5);
    EXPECT_EQ(zoomed->offset(), Point());
}

}  // namespace
}  // namespace engine
