// The far end of a RemotePlayer.

#include <poll.h>

#include <cstdlib>
#include <map>

#include "_common/localization/LocalizeManager.h"
#include "engine/core/Random.h"
#include "online/api/commonSvrMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "support/game/PlayTest.h"
#include "support/game/RemotePlayer.h"
#include "ui_toolkit/list/ListViewEx.h"

namespace {

using Text = const std::string&;

constexpr double kLongestIdleSeconds = 600;

// A closed connection gives an empty string just as an empty line does, so TestBody ends on
// either.
std::string readLine() {
    std::string line = test::ChildProcess::readLine(RemotePlayer::kLineDescriptor);
    if (!line.empty()) line.pop_back();
    return line;
}

// The timeout of 0 looks without waiting, so the game keeps running between looks. A hang-up
// counts as well, which wakes the loop when the other process is gone.
bool hasLine() {
    pollfd watched{RemotePlayer::kLineDescriptor, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
}

// The names stand in the order of the enum's values. TRESULT_NONE has no entry and is sorted out
// first.
std::string nameOf(GAMERESULT::TRESULT result) {
    constexpr std::array kNames{"cancelled", "drawn", "won", "lost"};
    return result == GAMERESULT::TRESULT_NONE ? "running" : kNames[result];
}

// One test that lasts as long as the player. It takes a line, obeys it and answers with a line,
// until an empty line comes or none arrives for kLongestIdleSeconds. Questions leave the screen
// alone; actions change it, settle, and answer with an empty line.
class RemotePlayerHands : public PlayTest {
    void TestBody() override {
        sitDown();
        while (driver->waitUntil(hasLine, kLongestIdleSeconds)) {
            const std::string command = readLine();
            if (command.empty()) return;
            const std::string reply = obey(command);
            // A failure stays with the test, so after the first one every later reply is the
            // failure word too.
            test::ChildProcess::writeLine(RemotePlayer::kLineDescriptor,
                                          HasFailure() ? std::string(RemotePlayer::kFailure) : reply);
        }
    }

    // Settings and services have to be in place before start(). The four lines are read in the
    // order in which RemotePlayer's constructor writes them.
    void sitDown() {
        const std::string name = readLine();
        AppSettings& settings = AppSettings::get();
        settings.apiPort = std::stoi(readLine());
        settings.roomPort = std::stoi(readLine());
        const std::string serverFolder = readLine();
        // Joined without a separator, so the folder has to come with its closing slash: "/tmp/x/"
        // gives "/tmp/x/cert.pem".
        settings.caFile = serverFolder + "cert.pem";

        // Chance makes the identifiers, which no two players may share.
        engine::Random::seed(std::hash<std::string>()(name));
        // Players that are given the same server folder share a lobby and can find each other
        // there.
        services.emplace(javaVm, services::LocalServices::Options{
                                     .translate = [](const std::string& key) { return localized(key); },
                                     .lobby = serverFolder});
        start();
        myPlayerInfo().customName = name;
        commonSvrMgr::getInstance()->changeNickname(gameManager().UUID, myPlayerInfo());
        driver->tapFrame("main_tab_online");
        settle();
    }

    // Splits at the first space only, so an argument may hold spaces itself: "reads Play again"
    // asks for "Play again". Without a space the whole command is the verb and the argument is
    // empty.
    std::string obey(Text command) {
        const std::size_t space = command.find(' ');
        const std::string verb = command.substr(0, space);
        const std::string argument = space == command.npos ? "" : command.substr(space + 1);
        if (const auto question = _questions.find(verb); question != _questions.end())
            return question->second(argument);
        // An unknown verb throws here, which ends the test without a reply; the other side then
        // reports that the player died.
        _actions.at(verb)(argument);
        settle();
        return {};
    }

    // obey settles the screen after each of these, so "wait 2" takes two seconds and whatever
    // settling adds. The point commands read a text such as "H8" and use its first point; at(0)
    // throws if there is none.
    const std::map<std::string, std::function<void(Text)>> _actions{
        {"wait", [this](Text seconds) { advance(std::stod(seconds)); }},
        {"tap", [this](Text key) { tapKey(key); }},
        {"tapFrame", [this](Text frame) { driver->tapFrame(frame); }},
        {"tapNamed", [this](Text name) { driver->tap(driver->findNamed(name)); }},
        {"tapPoint", [this](Text point) { tapPoint(points(point).at(0)); }},
        {"dial",
         [this](Text digits) {
             // The keypad lies in front of the number that it has typed so far.
             for (const char digit : digits) driver->tapText(std::string(1, digit));
         }},
        {"put", [this](Text point) { put(points(point).at(0)); }},
        {"back", [this](Text) { driver->back(); }},
        {"scroll",
         [this](Text wheelSteps) {
             // The sign is turned round: "scroll 3" moves the wheel by -3. A list has to be on the
             // screen.
             driver->wheel(driver->find<ListViewEx>()->worldBounds().center(), -std::stof(wheelSteps));
         }},
        {"minimize", [this](Text) { driver->minimize(); }},
        {"restore", [this](Text) { driver->restore(); }},
        // The two that no button offers.
        {"setRating", [](Text rating) { gameManager().MyOnlineGameData.rating = std::stoul(rating); }},
        {"matchOverServices",
         [](Text key) { gameCenterMpSvr::getInstance()->QuickMatch(false, std::stoul(key)); }},
    };

    // Answers are taken from the state as it is, without running a frame. Yes and no come out as
    // "1" and "0", which is why await looks for "1" unless told otherwise. "board" goes straight
    // to the game area, so ask it only while a game is open.
    const std::map<std::string, std::function<std::string(Text)>> _questions{
        {"sees", [this](Text key) { return std::to_string(seesKey(key)); }},
        {"message", [](Text key) { return std::to_string(showsMessage(key)); }},
        {"reads", [this](Text text) { return std::to_string(driver->sees(text)); }},
        {"texts", [this](Text) { return testing::PrintToString(driver->texts()); }},
        {"game",
         [](Text) {
             // The scene is tested before it is used, so this can be asked at any time. It says
             // "none" until the scene is on stage.
             return gameScene::_this && scene().isOnStage() ? nameOf(scene().getMyResult()) : "none";
         }},
        {"colour", [](Text) { return gameManager()._nMyDolType == KIVO::DOL_BLACK ? "black" : "white"; }},
        {"board", [](Text) { return board().getGiboData(); }},
        {"listed", [](Text) { return std::to_string(gameManager()._vecViewGibo.size()); }},
        {"opponent", [](Text) { return gameCenterMpSvr::getInstance()->_opInfo.getRealUserName(true); }},
        {"spectators",
         [](Text) { return std::to_string(gameCenterMpSvr::getInstance()->getSpectatorCount()); }},
        {"rating", [](Text) { return std::to_string(gameManager().MyOnlineGameData.rating); }},
        {"rank", [](Text) { return std::to_string(gameManager().MyOnlineGameData.rank); }},
    };
};

}  // namespace

// The environment decides which end this process is, so the ordinary test run never lists this
// test.
bool registerRemotePlayerHands() {
    if (!std::getenv(RemotePlayer::kVariable)) return false;
    // The suite name has to match the filter that RemotePlayer passes on the command line. gtest
    // owns the object that the factory returns and deletes it after the run.
    testing::RegisterTest(RemotePlayer::kSuite, "Obeys", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> testing::Test* { return new RemotePlayerHands; });
    return true;
}
