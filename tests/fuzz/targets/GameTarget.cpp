/*
 * Runs scripts against the whole game with a fake network in place of HTTP servers and web
 * sockets. Each run starts from a blank screen, passes the steps to the derived target through
 * take(), and then leaves the game and empties what the fake network has gathered. Steps act
 * through taps, scene calls or incoming frames, and settle() lets their replies and posted
 * callbacks arrive before the next step. The fake network is one shared object, so whatever a run
 * leaves in it would reach the next one.
 */
#include "fuzz/targets/GameTarget.h"

#include <future>
#include <map>
#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkStandIn.h"
#include "game/data/moreDataMgr.h"
#include "game/panels/userInfoPopup.h"
#include "game/startup/mainScene.h"
#include "online/match/gameCenterMpSvr.h"
#include "ui_toolkit/list/ListViewEx.h"

namespace fuzz {
namespace {

/// A request that carries one only tells when its turn has come.
using Marker = std::shared_ptr<std::promise<void>>;

class FakeLink final : public engine::WebSocketLink {
public:
    FakeLink(Events linkEvents, std::vector<std::string>& sent) : events(std::move(linkEvents)), _sent(sent) {
        // Reads the member, as the parameter has already been moved from. Posting the event lets
        // openSocket() hand over the link before the game hears that it is open.
        engine::runOnMainThread(events.opened);
    }

    void send(std::string text) override { _sent.push_back(std::move(text)); }
    // bind_front copies the handler, so the posted call does not need the link to be still alive.
    void close() override { engine::runOnMainThread(std::bind_front(events.ended, "")); }

    Events events;

private:
    std::vector<std::string>& _sent;
};

/// The other end of every connection.
struct FakeNetwork final : engine::NetworkStandIn {
    engine::HttpResponse transfer(engine::HttpRequest request) override {
        // A marker request has no URL, so after giving its signal it goes on to the "unreachable"
        // reply below.
        if (const auto* marker = std::any_cast<Marker>(&request.userData)) (*marker)->set_value();

        // Steps change the replies while transfers may be looking them up, so both sides take this
        // lock.
        const std::scoped_lock lock(repliesMutex);
        const auto reply = repliesByUrl.find(request.url);
        if (reply == repliesByUrl.end()) return {.request = std::move(request), .error = "unreachable"};
        return {.request = std::move(request),
                .succeeded = true,
                .code = engine::HttpResponse::kOk,
                .body = reply->second};
    }

    std::shared_ptr<engine::WebSocketLink> openSocket(engine::WebSocketLink::Events events) override {
        const auto opened = std::make_shared<FakeLink>(std::move(events), sentFrames);
        link = opened;
        return opened;
    }

    std::mutex repliesMutex;
    std::map<std::string, std::string> repliesByUrl;
    // Weak, so that the game alone decides how long a link lives. Once it has let go, incoming
    // frames and drops do nothing.
    std::weak_ptr<FakeLink> link;
    std::vector<std::string> sentFrames;
};

FakeNetwork network;

/// Returns when the replies to all earlier requests are in the main thread's queue.
void awaitTransfers() {
    // The request carries its user data in a std::any, which needs a copyable type. A promise can
    // only be moved, hence the shared pointer.
    const Marker marker = std::make_shared<std::promise<void>>();
    std::future<void> reached = marker->get_future();
    engine::HttpClient::main().send({.userData = marker});
    reached.wait();
}

constexpr int kLongestWaitTenths = 400;
/// A wait takes this many frames however long it is, which is enough for timers that start one another.
constexpr int kFramesPerWait = 6;
constexpr int kScrolledRows = 100;

}  // namespace

GameTarget::GameTarget() {
    // Has to come before start(), so that connections made during startup already meet the fake
    // network. The destructor goes the other way round and quits first.
    engine::NetworkStandIn::current = &network;
    start();
    // No advertisement is to stand between a button and what it does.
    services->ads().setBehaviour(engine::Behaviour::Fail);
}

GameTarget::~GameTarget() {
    quit();
    engine::NetworkStandIn::current = nullptr;
}

void GameTarget::run(std::string_view input) {
    // Leaves the previous input's scene before the data it may be showing is reset.
    showBlankScreen();
    engine::Random::seed(1);
    gameManager().MyOnlineGameData = {};
    moreDataMgr::getInstance()->clearGibo(moreDataMgr::KIND_ONLINE);
    begin();
    for (const Step& step : stepsOf(input)) {
        take(step);
        // Later steps would only add failures that follow from the first. end() and the tidying
        // below still run.
        if (HasFailure()) break;
    }
    end();

    gameCenterMpSvr::getInstance()->LeaveGame();
    // Settling comes before the replies are cleared, so that requests still under way get the
    // answers of this input and their callbacks do not run into the next.
    services->settle();
    settle();
    clearSounds();
    takeSentFrames();
    const std::scoped_lock lock(network.repliesMutex);
    network.repliesByUrl.clear();
}

void GameTarget::takeCommonStep(const Step& step) {
    if (step.word == "wait") {
        // Tenths of a second from 0 to 399: "wait 25" lasts 2.5 seconds, and the longest wait is
        // 39.9.
        wait(step.choice(kLongestWaitTenths) / 10.0);
    } else if (step.word == "draw") {
        EXPECT_FALSE(driver->capture().isEmpty());
    } else if (step.word == "menu") {
        constexpr std::array kTabs{mainTabButton::TAB_AI, mainTabButton::TAB_ONLINE, mainTabButton::TAB_QUIZ,
                                   mainTabButton::TAB_SETTING};
        gameCenterMpSvr::getInstance()->LeaveGame();
        gameManager().MainTabIdx = kTabs[step.choice(kTabs.size())];
        show(mainScene::createScene());
    } else if (step.word == "scroll") {
        if (auto* list = driver->find<ListViewEx>()) list->scrollAtItem(step.choice(kScrolledRows), 0, false);
    } else if (gameScene::_this) {
        // Board steps need a game scene; without one they do nothing, like unknown words.
        takeBoardStep(step);
    }
    settle();
}

void GameTarget::takeBoardStep(const Step& step) {
    const GameManager& game = gameManager();
    const bool isMatch = game._nGameType == TGAME_ONLINE || game._nGameType == TGAME_AI;
    const bool isReplay = game._nGameType == TGAME_VIEW || game._nGameType == TGAME_WATCH;
    // Worked out for whatever step comes, though only "put" and "tap" use it; choice() brings any
    // text into the range of codes.
    const KIVO::POS point = KIVO::POS::fromCode(step.choice(KIVO::CODE_COUNT));

    if (step.word == "put" && game._nGameType == TGAME_ONLINE) {
        // Moves out of turn or after the end are left out here, as this calls the board directly
        // instead of tapping it.
        if (!scene().isGameOver() && board().getTurn() == game._nMyDolType) area().putDolOnlineOp(point);
    } else if (step.word == "tap" && isReplay) {
        // A point scrolled or zoomed out of the board's area is replaced by the centre, so that
        // the tap still lands on the board.
        driver->tap(area().worldBounds().contains(placeOf(point)) ? placeOf(point)
                                                                  : area().worldBounds().center());
    } else if (step.word == "press") {
        press(static_cast<woodTextButton::TBTN_TYPE>(step.choice(woodTextButton::CANCEL + 1)));
    } else if (step.word == "options") {
        scene().onClickMenuBtn();
    } else if (step.word == "info" && isMatch && !userInfoPopup::_this) {
        userInfoPopup::create(
            (step.choice(2) == 0 ? scene().getBottomPanel() : scene().getTopPanel())->getType());
    } else if (step.word == "seek" && isReplay) {
        // The step's number indexes this table, so "seek 2" plays one move and "seek 4" wraps
        // round to undoAll. Reordering it changes what stored scripts do.
        constexpr std::array kSeeks{&gameScene::undoAll, &gameScene::undo, &gameScene::play,
                                    &gameScene::playAll};
        (scene().*kSeeks[step.choice(kSeeks.size())])();
    }
}

void GameTarget::press(woodTextButton::TBTN_TYPE type) {
    // A button that is not on screen makes the step do nothing.
    if (const woodTextButton* button = findButton(type)) driver->tap(button);
}

void GameTarget::wait(double seconds) {
    for (int frame = 0; frame < kFramesPerWait; ++frame) {
        // The clock and the director advance by the same share, so timers of either kind agree: 3
        // seconds become 6 frames of 0.5.
        engine::Clock::advance(seconds / kFramesPerWait);
        driver->director().advance(static_cast<float>(seconds / kFramesPerWait));
    }
}

void GameTarget::settle() {
    // The order matters. Waiting first puts the replies in the queue, runPosted() delivers them, a
    // frame of zero length lets the scene react without time passing, and the second runPosted()
    // takes what that frame posted. Requests sent by these callbacks are not waited for until the
    // next settle().
    awaitTransfers();
    runPosted();
    driver->director().advance(0);
    runPosted();
}

void GameTarget::show(engine::Scene* scene) {
    driver->director().show(scene);
    settle();
}

void GameTarget::showBlankScreen() {
    show(engine::Scene::holding(engine::create<_baseSceneLayer>(), "blank"));
}

void GameTarget::answer(const std::string& endpoint, const std::string& body) {
    const std::scoped_lock lock(network.repliesMutex);
    // The key has to equal the requested URL to the letter, including the slash at the end. A
    // second answer for an endpoint replaces the first.
    network.repliesByUrl[AppSettings::get().GAME_API_URL() + '/' + endpoint + '/'] = body;
}

void GameTarget::receiveFrame(const std::string& frame) {
    // The locked pointer keeps the link alive until the handler returns, even if the handler drops
    // the connection. The frame is delivered at once, not posted.
    if (const auto link = network.link.lock()) link->events.received(frame);
}

void GameTarget::dropConnection() {
    if (const auto link = network.link.lock()) link->events.ended("dropped");
}

std::vector<std::string> GameTarget::takeSentFrames() {
    // Hands over the frames gathered since the last call and leaves the list empty, so no frame is
    // reported twice.
    return std::exchange(network.sentFrames, {});
}

}  // namespace fuzz
