// Players who send what an honest game never would, over the real server, with the test as those players.

#include <gmock/gmock.h>

#include <memory>

#include "_common/AppSettings.h"
#include "_common/text/PlayerName.h"
#include "_common/text/StrUtil.h"
#include "engine/net/HttpTransfer.h"
#include "engine/text/Paragraph.h"
#include "game/data/RatingLimit.h"
#include "game/panels/panelUser.h"
#include "game/panels/userInfoPopup.h"
#include "online/match/gameCenterMpSvr.h"
#include "server/support/ClientFrames.h"
#include "server/support/RoomClient.h"
#include "support/game/PlayTest.h"
#include "support/net/CountingHost.h"
#include "ui_toolkit/image/AsyncSprite.h"

using test::gameFrame;
using test::RoomClient;
using test::stoneMessage;
using testing::HasSubstr;
using testing::Optional;

namespace {

/// The game on this machine, with the real server beside it, and the test as the other players there.
class HostilePeer : public PlayTest {
protected:
    using Client = std::unique_ptr<RoomClient>;

    HostilePeer() { startServer(); }

    static Client join(const std::string& userData) {
        auto client = std::make_unique<RoomClient>(AppSettings::get().roomPort, AppSettings::get().caFile);
        client->send(test::connectFrame(userData));
        EXPECT_THAT(client->receive(), Optional(HasSubstr(R"("a":12)")));
        return client;
    }

    /// Sends a game message, and waits until the server has relayed it to `listener`: the server handles the
    /// players' links side by side.
    static void say(RoomClient& sender, const std::string& message, RoomClient& listener) {
        sender.send(gameFrame(message));
        std::string relayed;
        for (const char c : message) relayed += c == '"' ? std::string(R"(\")") : std::string(1, c);
        awaitFrame(listener, relayed);
    }

    /// Reads what the client is sent up to a frame that holds `part`.
    static void awaitFrame(RoomClient& client, const std::string& part) {
        while (const std::optional<std::string> frame = client.receive()) {
            if (frame->find(part) != std::string::npos) return;
        }
        FAIL() << "never sent: " << part;
    }

    /// What a player's game says of its player when the match begins, with `extra` members at the end.
    static std::string introduction(const std::string& name, unsigned rating, const std::string& extra = {}) {
        return StrUtil::format(R"(1|{"rk":0,"rt":%u,"rc":0,"w":0,"l":0,"d":0,"wb":0,"lb":0,"db":0,"ct":0,)"
                               R"("cc":"de","uno":"%s"%s})",
                               rating, name.c_str(), extra.c_str());
    }

    /// A quick match against a player who introduces itself so.
    Client meetOpponent(const std::string& introductionMessage) {
        Client opponent = join(std::to_string(gameManager().MyOnlineGameData.rating));
        tapFrame("main_tab_online");
        tapKey("BTN_TEXT_AUTO_MATCH");
        EXPECT_TRUE(driver->waitUntil([] { return gameCenterMpSvr::getInstance()->isOpponentWaiting(); }));
        opponent->send(gameFrame(introductionMessage));
        EXPECT_TRUE(driver->waitUntil([] { return gameScene::_this && scene().isOnStage(); }));
        advance(2);
        return opponent;
    }

    struct Players {
        Client black;
        Client white;
    };

    /// Two players on the server after H8 H9, and this game watching them.
    Players watchOpening() {
        Players players{join("11000"), join("11000")};
        EXPECT_THAT(players.black->receive(), Optional(HasSubstr(R"("a":11)")));
        say(*players.black, introduction("Haruka", 11000), *players.white);
        say(*players.white, introduction("Linnea", 11000), *players.black);
        say(*players.black, stoneMessage(1, KIVO::POS{7, 7}.code()), *players.white);
        say(*players.white, stoneMessage(2, KIVO::POS{7, 8}.code()), *players.black);
        EXPECT_THAT(watchList(), HasSubstr(R"("data":"1|7778")"));

        start();
        tapFrame("main_tab_online");
        choose("BTN_TEXT_WATCH");
        EXPECT_TRUE(driver->waitUntil([this] { return driver->sees("Haruka"); }));
        tapKey("BTN_TEXT_WATCH2");
        EXPECT_TRUE(
            driver->waitUntil([] { return gameCenterMpSvr::getInstance()->getSpectatorCount() == 1; }));
        awaitFrame(*players.black, R"("a":11)");
        EXPECT_EQ(gameManager()._vecViewGibo.size(), 2u);
        return players;
    }

    std::string watchList() const {
        const AppSettings& settings = AppSettings::get();
        return engine::performTransfer(
                   {engine::HttpMethod::Post,
                    StrUtil::format("https://localhost:%d/vendri/api/watch_list/", settings.apiPort), ""},
                   {.caFile = settings.caFile})
            .body;
    }
};

TEST_F(HostilePeer, AForgedRatingIsShownInTheGamesRange) {
    start();
    const Client opponent = meetOpponent(introduction("Mallory", 4'000'000'000));
    userInfoPopup::create(panelUser::PANEL_ONLINE_OPPONENT);
    advance(0.2);
    driver->screenshot("hostile_rating");
    EXPECT_TRUE(driver->sees("Rating 9999"));
    EXPECT_TRUE(driver->sees(GameManager::getGradeStr(MAX_RATING)));
    EXPECT_FALSE(driver->sees("Rating -"));
}

TEST_F(HostilePeer, APictureElsewhereThanTheGamesHostsIsNeitherFetchedNorShown) {
    start();
    const CountingHost elsewhere;
    const Client opponent =
        meetOpponent(introduction("Mallory", 11000, R"(,"iuc":")" + elsewhere.url("/me.png") + '"'));
    ASSERT_EQ(gameCenterMpSvr::getInstance()->_opInfo.customImgUrl, elsewhere.url("/me.png"));

    // A fetch would connect within milliseconds of the panels' making; a second passes without one.
    EXPECT_FALSE(driver->waitUntil([&] { return elsewhere.connections() > 0; }, 1));
    for (const AsyncSprite* picture : driver->findAll<AsyncSprite>()) EXPECT_FALSE(picture->getOverImage());
}

TEST_F(HostilePeer, AWatchedGameGoesOnPastAFirstMoveInTheMiddleOfIt) {
    const auto [black, white] = watchOpening();
    ASSERT_FALSE(HasFailure());

    say(*white, stoneMessage(1, KIVO::POS{0, 0}.code()), *black);
    say(*black, stoneMessage(3, KIVO::POS{8, 7}.code()), *white);
    ASSERT_TRUE(driver->waitUntil(
        [] { return gameManager()._vecViewGibo.size() == 3 || showsMessage("MSG_GAME_FINIFHED"); }));
    EXPECT_EQ(board().getMoves(), points("H8 H9 I8"));
    EXPECT_FALSE(showsMessage("MSG_START_REMATCH"));
    EXPECT_THAT(watchList(), HasSubstr(R"("data":"1|777887")"));

    say(*white, stoneMessage(4, KIVO::POS{8, 8}.code()), *black);
    ASSERT_TRUE(driver->waitUntil([] { return gameManager()._vecViewGibo.size() == 4; }));
    EXPECT_EQ(board().getMoves(), points("H8 H9 I8 I9"));
}

TEST_F(HostilePeer, AWatchedGameGoesOnPastAnAcceptanceOfNoOfferAndIsNotShownAsADraw) {
    const auto [black, white] = watchOpening();
    ASSERT_FALSE(HasFailure());

    say(*white, "7|", *black);
    say(*black, stoneMessage(3, KIVO::POS{8, 7}.code()), *white);
    ASSERT_TRUE(driver->waitUntil([] { return gameManager()._vecViewGibo.size() == 3; }));
    EXPECT_EQ(board().getMoves(), points("H8 H9 I8"));
    EXPECT_FALSE(showsMessage("MSG_DRAW_ACCEPT"));
    EXPECT_THAT(watchList(), HasSubstr(R"("data":"1|777887")"));
}

// Names of any length.

TEST_F(HostilePeer, AnOverlongNameIsCutAsItArrivesAndTheBoardAppearsAtOnce) {
    start();
    const long before = engine::Paragraph::laidOutCharacters();
    const Client opponent = meetOpponent(introduction(std::string(15000, 'M'), 11000));
    const std::string cut(kMostNameCharacters, 'M');
    EXPECT_EQ(gameCenterMpSvr::getInstance()->_opInfo.getRealUserName(true), cut);
    driver->screenshot("hostile_long_name");
    EXPECT_TRUE(driver->findText(cut)) << "the opponent's panel holds the name that is kept";
    EXPECT_FALSE(driver->sees(cut + 'M'));
    // All the texts of the match's start together are fewer characters than the name that was sent.
    EXPECT_LT(engine::Paragraph::laidOutCharacters() - before, 15000);
}

}  // namespace
