#pragma once

#include <gmock/gmock.h>

#include "_common/json/JsonWrite.h"
#include "game/overlays/matchingLayer.h"
#include "online/match/gameCenterMpSvr.h"
#include "server/support/ClientFrames.h"
#include "support/game/ScriptedGameTest.h"

/// The game on the online page, with the test as the room server and as everyone in the room.
class ScriptedMatchTest : public ScriptedGameTest {
protected:
    static constexpr const char* kOpponent = "op";
    static constexpr const char* kSpectator = "fan";
    static constexpr double kOpeningSeconds = 2;

    static gameCenterMpSvr& match() { return *gameCenterMpSvr::getInstance(); }

    void startOnlinePage(engine::Size window = kDefaultWindow) {
        start(window);
        tapFrame("main_tab_online");
    }

    /// The next frame that the game sends.
    std::string nextFrame() {
        if (!driver->waitUntil([this] { return server.frames().size() > _framesRead; })) return "nothing";
        return server.frames()[_framesRead++];
    }

    void quickMatch() {
        tapKey("BTN_TEXT_AUTO_MATCH");
        ASSERT_THAT(nextFrame(), testing::StartsWith(R"({"a":1,)"));
    }

    /// Puts the player in a room with the opponent, and answers what the player then sends.
    std::string pairUp(bool asMaster = false) {
        server.sendFrame(asMaster ? R"({"a":12,"d":1,"e":""})" : R"({"a":12,"d":1,"e":"","n":[{"op":""}]})");
        if (asMaster) enter(kOpponent);
        return nextFrame();
    }

    static std::string infoOf(const userGameData& record, const std::string& name = "Olga") {
        return "1|" + writeJsonObject([&](JsonWriter& writer) {
                   putJson(writer, "rk", record.rank);
                   putJson(writer, "rt", record.rating);
                   record.writeJsonData(writer);
                   putJson(writer, "cc", record.country);
                   putJson(writer, "iuc", "7");
                   putJson(writer, "uno", name);
               });
    }

    /// A quick match up to the first turn, with a spectator in the room.
    void startMatch(KIVO::TDOLTYPE myColour) {
        quickMatch();
        pairUp();
        admit(kSpectator);
        say(kOpponent, infoOf({.rating = myColour == KIVO::DOL_BLACK ? 12000u : 10000u, .country = "de"}));
        awaitScene();
        advance(kOpeningSeconds);
        ASSERT_EQ(gameManager()._nMyDolType, myColour);
    }

    /// Watches the game that "b" and "w" play. The list knows its first move, and the room has `roomData`.
    void startWatching(const std::string& roomData) {
        server.answer("/vendri/api/watch_list/",
                      {.body = R"({"err_cd":0,"online_list":[{"rno":1,"bidx":0,"data":"2|77",
            "u1_ci":"b","u1_rt":21500,"u1_cc":"jp","u1_nm":"Haruka","u2_ci":"w","u2_rt":19800,"u2_cc":"se","u2_nm":"Linnea"}]})"});
        choose("BTN_TEXT_WATCH");
        ASSERT_TRUE(driver->waitUntil([this] { return driver->sees("Haruka"); }));
        tapKey("BTN_TEXT_WATCH2");
        ASSERT_EQ(nextFrame(), R"({"a":1,"b":"|1|b|w"})");
        server.sendFrame(R"({"a":12,"d":1,"e":")" + roomData + R"(","n":[{"b":""},{"w":""},{"fan":""}]})");
        ASSERT_TRUE(driver->waitUntil([] { return match().getSpectatorCount() == 2; }));
    }

    void awaitScene() {
        ASSERT_TRUE(driver->waitUntil([] { return gameScene::_this && scene().isOnStage(); }));
    }

    void enter(const std::string& user) { server.sendFrame(R"({"a":11,"j":-1,"k":1,"i":")" + user + "\"}"); }
    void leave(const std::string& user) { server.sendFrame(R"({"a":11,"j":1,"k":-1,"i":")" + user + "\"}"); }

    /// Relays a game message, and waits until the game has dealt with it.
    void say(const std::string& sender, const std::string& message) {
        relay(sender, message);
        // Frames are read in order, so whoever comes and goes behind the message shows that it has been read.
        admit("marker");
        const int spectators = match().getSpectatorCount();
        leave("marker");
        ASSERT_TRUE(driver->waitUntil([&] { return match().getSpectatorCount() < spectators; }));
    }

    /// Lets a spectator in, and waits until the game has counted them.
    void admit(const std::string& user) {
        const int spectators = match().getSpectatorCount();
        enter(user);
        ASSERT_TRUE(driver->waitUntil([&] { return match().getSpectatorCount() > spectators; }));
    }

    void relay(const std::string& sender, const std::string& message) {
        server.sendFrame(writeJsonObject([&](JsonWriter& writer) {
            putJson(writer, "a", 6);
            putJson(writer, "i", sender);
            putJson(writer, "d", 1);
            putJson(writer, "p", message);
        }));
    }

    static std::string stone(int number, std::string_view point) {
        return test::stoneMessage(number, points(point).at(0).code());
    }

    /// Plays on for both sides.
    void play(std::string_view moves) {
        for (const KIVO::POS pos : points(moves)) {
            const int number = board().getDolCnt() + 1;
            if (board().getTurn() == gameManager()._nMyDolType) {
                put(pos);
                EXPECT_EQ(nextFrame(), test::gameFrame(test::stoneMessage(number, pos.code())));
            } else {
                say(kOpponent, test::stoneMessage(number, pos.code()));
            }
            ASSERT_EQ(board().getDolCnt(), number);
            advance(0.3);
        }
    }

private:
    std::size_t _framesRead = 0;
};
