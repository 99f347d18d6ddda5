// A start beside another program that keeps one of the data files to itself: the main thread never waits
// for that program's lock, from the splash to the first quiz that the player asks for.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>

#include "_common/storage/dbBaseClass.h"
#include "game/Navigation.h"
#include "support/game/GameTest.h"
#include "ui_toolkit/button/mainTextButton.h"

namespace {

/// The system's own file access, but for a count of the pauses that SQLite makes on one thread. SQLite pauses
/// so, and only so, when it waits for a lock: a busy handler or time-out, or a retry of a shared-memory read.
/// It stays registered, so that the connections that it opened outlive its turn as the default.
struct PauseCount {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    sqlite3_vfs counting = *system;
    std::atomic<std::thread::id> counted;
    std::atomic<int> pauses = 0;
};

PauseCount& pauseCount() {
    static PauseCount* const instance = [] {
        auto* made = new PauseCount;
        made->counting.zName = "counted-pauses";
        made->counting.xSleep = [](sqlite3_vfs*, int microseconds) {
            PauseCount& count = pauseCount();
            if (std::this_thread::get_id() == count.counted) ++count.pauses;
            return count.system->xSleep(count.system, microseconds);
        };
        sqlite3_vfs_register(&made->counting, 0);
        return made;
    }();
    return *instance;
}

/// Counts the pauses of this thread in the connections opened during its life.
class CountedPauses {
public:
    CountedPauses() {
        pauseCount().counted = std::this_thread::get_id();
        pauseCount().pauses = 0;
        sqlite3_vfs_register(&pauseCount().counting, 1);
    }
    CountedPauses(const CountedPauses&) = delete;
    ~CountedPauses() {
        sqlite3_vfs_register(pauseCount().system, 1);
        pauseCount().counted = std::thread::id();
    }

    int pauses() const { return pauseCount().pauses; }
};

class HeldDataTest : public GameTest {
protected:
    std::string dataPath(const char* name) const {
        return writable.path(std::string("document/data/") + name);
    }

    /// The first quiz's button to begin, the top one.
    void tapFirstQuiz() {
        std::vector<mainTextButton*> buttons = driver->findAll<mainTextButton>();
        ASSERT_FALSE(buttons.empty());
        driver->tap(
            *std::ranges::max_element(buttons, {}, [](auto* button) { return button->worldBounds().y; }));
        advance(0.4);
    }
};

TEST_F(HeldDataTest, NothingWaitsForAnotherProgramThatKeepsADataFileToItself) {
    start();
    quit();
    for (const char* held : {"quiz.bin", "kivo.bin", "kivo_b.bin"}) {
        const CountedPauses counted;
        dbBaseClass other;
        ASSERT_TRUE(other.open(dataPath(held).c_str()));
        ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE")) << held;

        start();
        showMainMenu();
        waitForMenu();
        tapFrame("main_tab_quiz");
        advance(0.4);
        tapFirstQuiz();
        // The quiz was asked for: a held collection says at once that it cannot be read.
        EXPECT_EQ(seesKey("quiz_data_error"), held == std::string_view("quiz.bin")) << held;
        EXPECT_EQ(counted.pauses(), 0) << held;

        other.execute("ROLLBACK");
        quit();
    }
}

}  // namespace
