// Game after game in one process, KIVO_GAMES of them.

#include <malloc.h>

#include <filesystem>
#include <iostream>

#include "board_ai/search/kivoNodeHashMgr.h"
#include "game/board/badukBoard.h"
#include "game/board/gameArea.h"
#include "game/overlays/gameStartAniLayer.h"
#include "game/overlays/matchingLayer.h"
#include "game/overlays/resultBtnLayer.h"
#include "game/scene/gameScene.h"
#include "game/startup/mainScene.h"
#include "robustness/support/RoomPeer.h"
#include "services/local/screen/Dialog.h"
#include "support/game/GameTest.h"
#include "ui_toolkit/button/woodTextButton.h"

/// The sanitizers replace the allocator, and count for themselves.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr int kFewGames = 8;
constexpr int kGamesBetweenReports = 20;
constexpr int kSmallNodeBudget = 300;
/// Caches of glyphs and pictures still fill after the first games, and so does the list of records.
constexpr long kSlackBytes = 1024 * 1024;

long entriesIn(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

/// What the process holds.
struct Footprint {
    static long heapBytes() {
        if (__sanitizer_get_current_allocated_bytes)
            return static_cast<long>(__sanitizer_get_current_allocated_bytes());
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<long>(heap.uordblks + heap.hblkhd);
    }

    long bytes = heapBytes();
    long threads = entriesIn("/proc/self/task");
    long descriptors = entriesIn("/proc/self/fd");
};

std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
    return out << footprint.bytes / 1024 << " KiB, " << footprint.threads << " threads, "
               << footprint.descriptors << " descriptors";
}

class EnduranceTest : public GameTest {
protected:
    EnduranceTest() {
        startServer();
        start({320, 480});
        kivoNodeHashMgr::getInstance()->setNodeBudget(kSmallNodeBudget);
    }

    /// From the menu to the menu. Every other game is online; the others go through the computer's levels.
    void playGame(int number) {
        std::optional<RoomPeer> peer;
        if (number % 2 == 0) {
            gameManager().AiLevel = AI_LEVEL_COUNT - 1 - number / 2 % AI_LEVEL_COUNT;
            gameManager().startGame(TGAME_AI);
        } else {
            peer.emplace(gameManager().MyOnlineGameData.rating, _dice);
            matchingLayer::open(matchingLayer::QUICK_MATCH);
        }
        ASSERT_TRUE(driver->waitUntil([] { return gameScene::_this && gameScene::_this->isOnStage(); }));
        ASSERT_TRUE(driver->advanceUntil([this] { return !driver->find<gameStartAniLayer>(); }));
        while (!gameScene::_this->isGameOver() && !HasFailure()) playMove(peer);
        driver->capture();
        leaveGame();
    }

    /// The nodes of the last search stay until the next game begins, and are not what is being measured.
    Footprint footprintAtRest() {
        kivoNodeHashMgr::getInstance()->clear();
        clearSounds();
        return {};
    }

private:
    void playMove(std::optional<RoomPeer>& peer) {
        gameArea* const area = gameArea::_this;
        const int stones = area->getDolCnt();
        const auto moved = [&] {
            if (peer) peer->moveIfItsTurn();
            return area->getDolCnt() > stones;
        };
        if (area->getBoardView()->getBoard().getTurn() == gameManager()._nMyDolType) {
            area->putDolOnlineOp({_dice.below(KIVO::BOARD_SIZE), _dice.below(KIVO::BOARD_SIZE)});
        } else if (peer) {
            ASSERT_TRUE(driver->waitUntil(moved));
        } else {
            // The time for one move at the strongest level, and more.
            ASSERT_TRUE(driver->advanceUntil([&] { return moved() || gameScene::_this->isGameOver(); }, 60));
        }
    }

    void leaveGame() {
        ASSERT_TRUE(driver->advanceUntil([this] { return driver->find<resultBtnLayer>() != nullptr; }));
        for (int tries = 0; !mainScene::_this; ++tries) {
            ASSERT_LT(tries, 100) << testing::PrintToString(driver->texts());
            if (driver->find<services::Dialog>()) {
                driver->back();
            } else {
                tapExit();
            }
            advance(0.2);
        }
        waitForMenu();
    }

    void tapExit() {
        for (const woodTextButton* button : driver->findAll<woodTextButton>()) {
            if (button->getType() == woodTextButton::EXIT) return driver->tap(button);
        }
    }

    Dice _dice;
};

TEST_F(EnduranceTest, GameAfterGameLeavesNothingBehind) {
    const int games = roundLength("KIVO_GAMES", kFewGames);
    const int warmUp = std::max(4, games / 5);
    Footprint first;
    for (int number = 0; number < games; ++number) {
        if (number == warmUp) first = footprintAtRest();
        if (number > 0 && number % kGamesBetweenReports == 0) std::cout << footprintAtRest() << std::endl;
        ASSERT_NO_FATAL_FAILURE(playGame(number)) << "game " << number;
    }

    // The last connection closes in its own time.
    Footprint last;
    EXPECT_TRUE(driver->waitUntil([&] {
        last = footprintAtRest();
        return last.threads <= first.threads && last.descriptors <= first.descriptors;
    }));
    EXPECT_LE(last.bytes, first.bytes + kSlackBytes);
    std::cout << "after " << warmUp << " games: " << first << "; after " << games << ": " << last << '\n';
}

}  // namespace
