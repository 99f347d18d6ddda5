/*
 * Queues short notices in a running game and samples the screen at chosen moments to see which one
 * shows.
 */
#include "support/game/GameTest.h"

namespace {

class Toast : public GameTest {
protected:
    Toast() { start(); }

    static void queue(const std::string& text) {
        gameManager()._toastMgr.showToast(text, 1, {255, 222, 130});
    }

    std::string shown() const {
        // Joins the names in view, so two notices on screen at once would give "firstsecond" and
        // match no expectation.
        std::string names;
        for (const char* name : {"first", "second", "third"}) {
            if (driver->findText(name)) names += name;
        }
        return names;
    }
};

TEST_F(Toast, NoticesTakeTurnsAlsoWhenOneComesWhileAnotherShows) {
    queue("first");
    advance(0.5);
    queue("second");
    queue("third");
    for (const char* expected : {"first", "second", "third", ""}) {
        // The looks fall 1.35, 2.85, 4.35 and 5.85 seconds after the first call, one per turn of
        // 1.5 seconds. The last finds the queue empty.
        advance(0.85);
        EXPECT_EQ(shown(), expected);
        advance(0.65);
    }
}

TEST_F(Toast, TheQueueOutlivesTheSceneAndWaitsForOneWithChildren) {
    queue("first");
    queue("second");
    advance(0.5);
    driver->director().show(engine::Scene::create());
    advance(3);
    EXPECT_EQ(shown(), "");
    // The first notice went with its scene. The second has waited through three seconds in a scene
    // without children, and a child lets it appear.
    driver->scene().add(engine::Node::create());
    advance(0.1);
    EXPECT_EQ(shown(), "second");
}

TEST_F(Toast, ALongNoticeWrapsAboveTheBanner) {
    const std::string text = "This notice is a good deal too long to fit on a single line of the screen.";
    queue(text);
    advance(0.5);
    const engine::Node* label = driver->findText(text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parent()->width(), 580);
    EXPECT_EQ(label->parent()->position(), engine::Point(320, gameManager().getBannerHeight() + 50));
    driver->screenshot("toast");
}

}  // namespace
