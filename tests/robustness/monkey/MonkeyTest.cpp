// KIVO_MONKEY_EVENTS sets the length of the round. Threads make no two runs quite alike, whatever the seed.

#include <gmock/gmock.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Clock.h"
#include "game/overlays/matchingLayer.h"
#include "game/scene/gameScene.h"
#include "game/startup/mainScene.h"
#include "robustness/monkey/Crowd.h"
#include "robustness/monkey/Hand.h"
#include "robustness/monkey/Screens.h"
#include "screens/lists/onlineWatchLayer.h"
#include "screens/popups/uiIndicator.h"
#include "support/game/GameTest.h"
#include "support/net/SilentPort.h"

using namespace std::chrono_literals;
using engine::Behaviour;

namespace {

constexpr int kShortRound = 500;
/// A round this long must reach every screen; a shorter one, a fair part of them.
constexpr int kThoroughRound = 20000;
constexpr int kEventsBetweenEscapes = 250;
constexpr int kEventsBetweenReports = 5000;
/// An event that takes this long has hung, and the alarm ends the process.
constexpr unsigned kHangSeconds = 240;
constexpr int kNodeBudget = 300;
constexpr std::array<engine::Size, 3> kWindows{{{320, 480}, {360, 640}, {270, 585}}};

class MonkeyTest : public GameTest {
protected:
    MonkeyTest() {
        startServer();
        launchGame();
    }
    ~MonkeyTest() override {
        alarm(0);
        crowd.leave();
    }

    /// The event is drawn from those below, each by its weight.
    void doAnything() {
        int lot = dice.below(totalWeight());
        for (const Event& event : _events) {
            if ((lot -= event.weight) < 0) return perform(event.action);
        }
    }

    /// Gets back to the menu by buttons, the back key and waiting, whatever state the services are in.
    bool escapeToMenu() {
        constexpr int kPatience = 2000;
        // A server that is silent is given up on in real time, which would take a minute.
        if (_silentPort) mendNetwork();
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        for (int step = 0; !isAtMenu(); ++step) {
            if (step > kPatience && std::chrono::steady_clock::now() > deadline) return false;
            perform([this] {
                dice.oneIn(4) ? driver->back() : hand.tapButton();
                advance(dice.between(0, 0.5f));
            });
        }
        return true;
    }

    Dice dice;
    Hand hand{driver, dice};
    Crowd crowd{dice};
    Screens screens;

private:
    struct Event {
        int weight;
        std::function<void()> action;
    };

    int totalWeight() const {
        int total = 0;
        for (const Event& event : _events) total += event.weight;
        return total;
    }

    void perform(const std::function<void()>& action) {
        alarm(kHangSeconds);
        action();
        screens.observe(*driver);
        awaitServer();
        clearSounds();
    }

    bool isAtMenu() const {
        const std::vector<mainTabButton*> tabs = driver->findAll<mainTabButton>();
        return std::ranges::any_of(tabs, [this](const mainTabButton* tab) { return hand.canReach(tab); });
    }

    /// The server lives in real time, in which the monkey would have cancelled everything before any reply.
    void awaitServer() {
        const bool wasBusy = std::exchange(_busy, uiIndicator::_this != nullptr);
        if (!_busy || wasBusy || !_networkSound || dice.oneIn(4)) return;
        if (matchingLayer::_this) crowd.summonOpponent();
        std::ignore = driver->waitUntil([] { return !uiIndicator::_this; }, 1);
    }

    void launchGame() {
        launch(dice.pick(kWindows));
        kivoNodeHashMgr::getInstance()->setNodeBudget(kNodeBudget);
    }

    /// At any moment. The game's own wish to quit is not heeded: the monkey would be restarting all the time.
    void restartGame() {
        crowd.leave();
        quit();
        launchGame();
    }

    /// Does what the screen is for: types, or stays at a game for some moves.
    void play() {
        if (hand.type()) return;
        if (!gameScene::_this || gameScene::_this->isGameOver()) return hand.tapButton();
        for (int moves = dice.below(8); moves >= 0; --moves) {
            hand.putStone();
            hearFromCrowd();
            advance(0.2);
            screens.observe(*driver);
        }
    }

    void hearFromCrowd() {
        crowd.act();
        // A moment for the message to go by way of the server.
        std::this_thread::sleep_for(500us);
        driver->frame();
    }

    void visitBackground() {
        driver->minimize();
        engine::Clock::advance(dice.between(0, 60));
        if (dice.oneIn(2)) crowd.act();
        driver->restore();
    }

    /// The menu does not offer the free board, and among its many buttons the online ones deserve more.
    void takeShortcut() {
        if (!isAtMenu()) return hand.tapButton();
        switch (dice.below(4)) {
            case 0: gameManager().startGame(TGAME_FREE_BOARD); break;
            case 1: driver->director().show(onlineWatchLayer::createScene()); break;
            default: matchingLayer::open(matchingLayer::QUICK_MATCH);
        }
        driver->frame();
    }

    void changeService() {
        constexpr std::array kBehaviours{Behaviour::Answer, Behaviour::Answer, Behaviour::Fail,
                                         Behaviour::Stall};
        const Behaviour behaviour = dice.pick(kBehaviours);
        switch (dice.below(5)) {
            case 0: return services->ads().setBehaviour(behaviour);
            case 1: return services->analytics().setBehaviour(behaviour);
            case 2: return services->remoteConfig().setBehaviour(behaviour);
            case 3: return services->games().setBehaviour(behaviour);
            default: return services->billing().setBehaviour(behaviour);
        }
    }

    void breakNetwork() {
        _networkSound = false;
        if (dice.oneIn(3)) return javaHelper.setNetworkAvailable(false);
        stopServer();
        if (dice.oneIn(2))
            AppSettings::get().apiPort = AppSettings::get().roomPort = _silentPort.emplace().number();
    }

    void mendNetwork() {
        if (std::exchange(_networkSound, true)) return;
        javaHelper.setNetworkAvailable(true);
        _silentPort.reset();
        stopServer();
        startServer();
    }

    const std::vector<Event> _events{
        {600, [this] { hand.tapButton(); }},
        {250, [this] { play(); }},
        {60, [this] { hand.doubleTapButton(); }},
        {40, [this] { hand.tapTwoButtons(); }},
        {20, [this] { hand.holdButton(); }},
        {100, [this] { hand.tapAnywhere(); }},
        {60, [this] { hand.drag(); }},
        {20, [this] { hand.pinch(); }},
        {40, [this] { hand.turnWheel(); }},
        {80, [this] { driver->back(); }},
        {300, [this] { advance(dice.between(0, 0.6f)); }},
        {3, [this] { advance(dice.between(5, 30)); }},
        {200, [this] { hearFromCrowd(); }},
        {15, [this] { visitBackground(); }},
        {6, [this] { driver->capture(); }},
        {15, [this] { changeService(); }},
        {3, [this] { breakNetwork(); }},
        {15, [this] { mendNetwork(); }},
        {50, [this] { takeShortcut(); }},
        {1, [this] { restartGame(); }},
    };

    std::optional<SilentPort> _silentPort;
    bool _networkSound = true;
    bool _busy = false;
};

TEST_F(MonkeyTest, GetsEverywhereAndAlwaysBack) {
    const int events = roundLength("KIVO_MONKEY_EVENTS", kShortRound);
    for (int event = 1; event <= events && !HasFailure(); ++event) {
        doAnything();
        if (event % kEventsBetweenReports == 0) std::cout << "event " << event << std::endl;
        if (event % kEventsBetweenEscapes != 0 || escapeToMenu()) continue;
        driver->screenshot("monkey_trapped");
        FAIL() << "no way out after event " << event << " of " << testing::PrintToString(driver->texts());
    }

    std::cout << events << " events: " << screens.report() << '\n';
    const int mayBeMissed = events >= kThoroughRound ? 0 : screens.total() * 2 / 3;
    EXPECT_THAT(screens.unseen(), testing::SizeIs(testing::Le(mayBeMissed)));
}

}  // namespace
