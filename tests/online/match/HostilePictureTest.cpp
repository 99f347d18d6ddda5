// Pictures that other players name, over the real server, with the test as those players. A picture host
// on this machine stands beside the server, trusted as it is.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>

#include "_common/AppSettings.h"
#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"
#include "engine/net/HttpTransfer.h"
#include "engine/scene/Sprite.h"
#include "online/match/gameCenterMpSvr.h"
#include "server/support/ClientFrames.h"
#include "server/support/RoomClient.h"
#include "support/game/PlayTest.h"
#include "support/net/CountingHost.h"
#include "support/net/ScriptedServer.h"
#include "support/ui/EncodedPicture.h"
#include "ui_toolkit/image/AsyncSprite.h"

using test::gameFrame;
using test::RoomClient;
using testing::Contains;
using testing::HasSubstr;
using testing::Optional;

namespace {

constexpr engine::Color kBlue{0, 0, 255};

// Sets up three kinds of address: one on the allowed host and port that gives a picture, one there
// that redirects within the host, and one there that redirects to a different port. Both servers
// are members, so they already listen when the constructor's body asks for their ports.
class HostilePicture : public PlayTest {
protected:
    HostilePicture() {
        // The game server takes the picture host's certificate, so one CA file is enough for the
        // connections to both.
        startServer(server::CertificateFiles{pictures.caFile(), pictures.keyFile()});
        AppSettings::get().pictureHost = "127.0.0.1:" + std::to_string(pictures.port());
        pictures.answer("/face.png", {.body = encodedPicture(64, 64, kBlue)});
        pictures.answer("/moved.png", {.status = 302, .headers = {"Location: /face.png"}});
        pictures.answer("/away.png", {.status = 302, .headers = {"Location: " + elsewhere.url("/y.png")}});
    }

    /// Another port of the game server's host.
    std::string gameHostElsewhere(const std::string& path) const {
        // Only the port differs from the game server's address, so a check that compares host
        // names alone would let this through.
        return "https://" + AppSettings::get().serverHost + ':' + std::to_string(elsewhere.port()) + path;
    }

    /// A quick match against a player whose picture is at the address.
    std::unique_ptr<RoomClient> meetOpponentWithPicture(const std::string& address) {
        auto opponent = std::make_unique<RoomClient>(AppSettings::get().roomPort, AppSettings::get().caFile);
        // The opponent joins first and with this player's own rating, so that the quick match
        // below finds a room with somebody waiting in it.
        opponent->send(test::connectFrame(std::to_string(gameManager().MyOnlineGameData.rating)));
        EXPECT_THAT(opponent->receive(), Optional(HasSubstr(R"("a":12)")));
        tapFrame("main_tab_online");
        tapKey("BTN_TEXT_AUTO_MATCH");
        EXPECT_TRUE(driver->waitUntil([] { return gameCenterMpSvr::getInstance()->isOpponentWaiting(); }));
        // The introduction may go out only now: before the game is in the room there is nobody to
        // relay it to.
        opponent->send(gameFrame(
            StrUtil::format(R"(1|{"rk":0,"rt":11000,"rc":0,"w":0,"l":0,"d":0,"wb":0,"lb":0,"db":0,"ct":0,)"
                            R"("cc":"de","uno":"Mallory","iuc":"%s"})",
                            address.c_str())));
        EXPECT_TRUE(driver->waitUntil([] { return gameScene::_this && scene().isOnStage(); }));
        advance(2);
        // The address is stored as it was sent, even when it is not allowed. The refusal therefore
        // shows only in what is fetched and drawn, which is what the tests look at.
        EXPECT_EQ(gameCenterMpSvr::getInstance()->_opInfo.customImgUrl, address);
        return opponent;
    }

    /// Puts a player with the picture into the ranking, through the server's API as any client may.
    static void rankPlayer(const std::string& uuid, const std::string& name, const std::string& picture) {
        // The name and the picture go percent-encoded twice, as the game sends them.
        post("user", "UUID=" + uuid + "&UNM=" + URLencode(URLencode(name)) +
                         "&UIU=" + URLencode(URLencode(picture)) + "&CC=de");
        // The rating goes to the player that the first call created, under the same UUID, so the
        // order of the two calls matters.
        post("updateRating", "UUID=" + uuid + "&RT=12000&W=3&L=1&D=0");
    }

    static void post(const std::string& endpoint, const std::string& body) {
        const AppSettings& settings = AppSettings::get();
        const engine::HttpResponse reply = engine::performTransfer(
            {engine::HttpMethod::Post,
             StrUtil::format("https://localhost:%d/vendri/api/%s/", settings.apiPort, endpoint.c_str()),
             body},
            {.caFile = settings.caFile});
        // A failed assertion leaves only this function; the calling test runs on with the failure
        // recorded.
        ASSERT_THAT(reply.body, HasSubstr(R"("err_cd":0)")) << endpoint << ": " << reply.error;
    }

    // Lists the paths in the order in which they were asked for, with repeats, so a test can count
    // them as well as look for one.
    std::vector<std::string> picturesAsked() const {
        std::vector<std::string> targets;
        for (const ScriptedServer::Request& request : pictures.requests()) targets.push_back(request.target);
        return targets;
    }

    bool showsAPicture() const {
        for (const AsyncSprite* picture : driver->findAll<AsyncSprite>()) {
            // The over image is null as long as there is no picture to show, so it has to be
            // checked before its visibility.
            if (picture->getOverImage() && picture->getOverImage()->isVisible()) return true;
        }
        return false;
    }

    /// A fetch would connect within milliseconds of the picture's being asked for; a second passes without.
    void expectNoConnectionElsewhere() {
        // Waits for the unwanted event and expects the wait to run out, so a call that passes
        // takes the full second.
        EXPECT_FALSE(driver->waitUntil([&] { return elsewhere.connections() > 0; }, 1));
    }

    ScriptedServer pictures;
    const CountingHost elsewhere;
};

TEST_F(HostilePicture, AnOpponentsPictureOnAnotherPortOfTheGamesHostIsNeitherFetchedNorShown) {
    start();
    const auto opponent = meetOpponentWithPicture(gameHostElsewhere("/x.png"));
    expectNoConnectionElsewhere();
    EXPECT_FALSE(showsAPicture());
}

TEST_F(HostilePicture, ARedirectFromAnAllowedAddressToAnotherIsNotFollowed) {
    start();
    const auto opponent = meetOpponentWithPicture(pictures.url("/away.png"));
    // The first request has to be seen before the check for silence. Otherwise the test would also
    // pass if the game had not yet asked for anything.
    ASSERT_TRUE(driver->waitUntil([&] { return !picturesAsked().empty(); }));
    EXPECT_THAT(picturesAsked(), Contains("/away.png"));
    expectNoConnectionElsewhere();
    EXPECT_FALSE(showsAPicture());
}

TEST_F(HostilePicture, AnAllowedPictureIsFetchedAndShownAlsoThroughARedirectToItsOwnHost) {
    start();
    const auto opponent = meetOpponentWithPicture(pictures.url("/moved.png"));
    // The picture can appear only after both requests, /moved.png and then /face.png, so no
    // further wait is needed before the paths are checked.
    ASSERT_TRUE(driver->waitUntil([&] { return showsAPicture(); }));
    EXPECT_THAT(picturesAsked(), Contains("/moved.png"));
    EXPECT_THAT(picturesAsked(), Contains("/face.png"));
    settle();
    driver->screenshot("opponent_picture_allowed");
}

TEST_F(HostilePicture, ThePicturesThatPlayersPutIntoTheRankingAreFetchedOnlyFromAllowedAddresses) {
    // Of the four players only Alice may show a picture. Mallory's address has the wrong port,
    // Trudy's is allowed but redirects away, and Eve's has the right port under another host name.
    rankPlayer("mallory", "Mallory", gameHostElsewhere("/x.png"));
    rankPlayer("trudy", "Trudy", pictures.url("/away.png"));
    // The picture host's port, on the game's host: the same machine here, so it would be asked.
    rankPlayer("eve", "Eve", "https://localhost:" + std::to_string(pictures.port()) + "/eve.png");
    rankPlayer("alice", "Alice", pictures.url("/face.png"));
    start();
    tapFrame("main_tab_online");
    choose("Rank");
    ASSERT_TRUE(driver->waitUntil([&] { return driver->sees("Mallory") && driver->sees("Alice"); }));

    ASSERT_TRUE(driver->waitUntil([&] { return showsAPicture(); })) << "Alice's own picture";
    // The pictures arrive in no fixed order, so Alice's being shown does not mean that Trudy's has
    // been asked for. Without this wait the redirect might not have been tried when the silence is
    // checked.
    ASSERT_TRUE(driver->waitUntil([&] { return std::ranges::count(picturesAsked(), "/away.png") > 0; }));
    expectNoConnectionElsewhere();
    // Eve's address leads to the picture server itself, so a fetch would be found in its list and
    // not among the connections elsewhere. The second spent above has given it time to arrive.
    EXPECT_EQ(std::ranges::count(picturesAsked(), "/eve.png"), 0);
    settle();
    driver->screenshot("ranking_pictures");
}

}  // namespace
