/*
 * Starts the game on writable data that the tests alter on purpose, and checks when the shipped
 * files are installed again. A changed version file calls for a full installation, while a single
 * missing file is replaced without one. Write faults stop an installation partway to show that the
 * next attempt completes it. The last test compares version strings without starting the game.
 */
#include <algorithm>
#include <filesystem>

#include "board_ai/board/kivoBoard.h"
#include "engine/core/Files.h"
#include "game/data/moreDataMgr.h"
#include "game/startup/GameData.h"
#include "game/startup/introScene.h"
#include "support/game/GameTest.h"

namespace {

class StartupTest : public GameTest {
protected:
    /// Leaves a mark that only a new installation removes.
    static void reportPosition() { moreDataMgr::getInstance()->sendErrData("7778"); }
    bool wasInstalledAnew() const { return writable.read("document/config/board_err.dat").empty(); }
};

TEST_F(StartupTest, InstallsTheDataOnlyWhenItIsNotCurrent) {
    start();
    EXPECT_EQ(gameManager()._strDataVersion, "1.3");
    const auto shipped = gameManager()._nQuizMaxNo;
    ASSERT_TRUE(std::ranges::all_of(shipped, [](int highest) { return highest > 0; }));
    const struct {
        const char* version;
        const char* deleted;
        // Tells whether the mark must vanish. A trailing newline still matches 1.3 but 1.31 does
        // not, so a shared beginning is not enough. With quiz.bin gone the mark stays, yet the
        // highest quiz numbers must be the shipped ones.
        bool installs;
    } cases[] = {
        {"1.3\n", "none", false}, {"1.2", "none", true}, {"1.31", "none", true}, {"1.3", "quiz.bin", false}};
    for (const auto& c : cases) {
        reportPosition();
        quit();
        writable.write("document/data/version", c.version);
        std::filesystem::remove(writable.path("document/data/") + c.deleted);
        std::filesystem::remove(writable.path("document/config/privateinfo.dat"));
        start();
        EXPECT_EQ(wasInstalledAnew(), c.installs) << c.version << ' ' << c.deleted;
        EXPECT_EQ(gameManager()._nQuizMaxNo, shipped);
    }
}

TEST_F(StartupTest, AnInterruptedInstallationIsNeverCurrent) {
    start();
    const struct {
        const char* what;
        const char* file;
        const char* bytes;
        // How many renames the installation makes. Each fails in turn; a count set too high would
        // leave the fault unused and break the EXPECT_FALSE below.
        int installed;
    } cases[] = {{"another version", "version", "1.2", 4}, {"a missing book", "kivo_b.bin", nullptr, 1}};
    for (const auto& c : cases) {
        for (int failing = 1; failing <= c.installed; ++failing) {
            std::filesystem::remove(writable.path("document/data/") + c.file);
            if (c.bytes) writable.write(std::string("document/data/") + c.file, c.bytes);
            int renames = 0;
            engine::files::setWriteFault([&](engine::files::WriteStep step) {
                return step == engine::files::WriteStep::Rename && ++renames == failing;
            });
            GameData::installIfNeeded();
            engine::files::setWriteFault({});
            EXPECT_FALSE(GameData::isCurrent()) << c.what << ", file " << failing;
            GameData::installIfNeeded();
            EXPECT_TRUE(GameData::isCurrent()) << c.what << ", file " << failing;
        }
    }
}

TEST_F(StartupTest, DatabasesThatWereOpenReadTheNewlyInstalledFiles) {
    start();
    kivoBoard board;
    board.putDol(KIVO::CENTER_POS);
    const int shipped = gameManager()._nQuizMaxNo[QUIZ_VCF];
    // The extra puzzle has the number shipped + 1, so finding shipped again after the installation
    // shows that the old file is no longer read.
    ASSERT_TRUE(
        kivoQuizDB::getInstance()->insertQuizData(QUIZ_VCF, {shipped + 1, 1, 1, board.getMinHashVal()}));

    writable.write("document/data/version", "1.2");
    GameData::installIfNeeded();
    EXPECT_EQ(gameManager()._nQuizMaxNo[QUIZ_VCF], shipped);
}

// 10 beats 9 as a number though not as text, and a missing part counts as 0, so 1.2.0 equals 1.2.
TEST(Version, IsComparedNumberByNumber) {
    EXPECT_EQ(introScene::compareVersion("1.10", "1.9.5"), 1);
    EXPECT_EQ(introScene::compareVersion("1.2", "1.2.1"), -1);
    EXPECT_EQ(introScene::compareVersion("1.2.0", "1.2"), 0);
}

}  // namespace
