/*
 * Plays the game against a scripted server and checks both directions: the bodies that it sends,
 * and what it makes of the replies for its standing, the rank list and the list of games to watch.
 * A test sets a reply with answer(), triggers the request and waits with awaitReplies() before it
 * compares. Where the callback matters, record() keeps its result and outcome() waits for it and
 * returns it.
 */
#include <gmock/gmock.h>

#include "_common/device/PlatformManager.h"
#include "game/data/RatingLimit.h"
#include "game/data/moreDataMgr.h"
#include "game/overlays/rankUpAniLayer.h"
#include "online/api/commonSvrMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/popups/uiIndicator.h"
#include "support/game/ScriptedGameTest.h"

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

namespace {

class ApiTest : public ScriptedGameTest {
protected:
    using Outcome = std::pair<bool, int>;

    static commonSvrMgr& api() { return *commonSvrMgr::getInstance(); }
    static userGameData& mine() { return gameManager().MyOnlineGameData; }

    // Keeps only the latest result and writes it into the fixture, so a reply must be awaited
    // before the next one is judged.
    ApiClient::Callback record() {
        return [this](bool ok, ServerErrorCode code) { _outcome = {ok, code}; };
    }
    Outcome outcome() {
        awaitReplies();
        return _outcome;
    }

private:
    Outcome _outcome;
};

TEST_F(ApiTest, RegistersOnceAndAsksForItsStandingFromThenOn) {
    answer("first", R"({"err_cd":0})");
    answer("user", R"({"err_cd":0,"dt":{"r":10500,"o":12}})");
    answer("get_userinfo", R"({"err_cd":0,"dt":{"r":13000,"o":3}})");
    start();
    const std::string id = PlatformManager::getInstance()->getInstalledUID();
    EXPECT_THAT(bodiesOf("first"), ElementsAre("CC=us&OS=A&UUID=" + id));
    EXPECT_THAT(bodiesOf("user"), ElementsAre(HasSubstr("RS=T")));
    // The reply's rating of 10500 is below the 11000 that the player has and is dropped, while its
    // rank of 12 is taken.
    EXPECT_EQ(std::pair(mine().rating, mine().rank), std::pair(11000u, 12u)) << "a lower rating is not taken";

    // This win leaves the rating alone, as the RT=11000 of the next request shows. The 13000 in
    // the reply to that request is higher and is taken.
    mine().addResult(GAMERESULT::TRESULT_WIN, true);
    gameManager().saveAllData();
    restart();
    EXPECT_THAT(bodiesOf("get_userinfo"),
                ElementsAre(testing::StartsWith("CC=us&D=0&L=0&OS=A&RT=11000&UID=")));
    EXPECT_EQ(std::pair(mine().rating, mine().rank), std::pair(13000u, 3u));
    // One of each from the first start; the restart added none.
    EXPECT_EQ(bodiesOf("first").size() + bodiesOf("user").size(), 2u);
}

TEST_F(ApiTest, ReportsWhyARequestFailed) {
    start();
    // An empty body gives 6000 and one that is not JSON gives 5000. The server's own codes, 301
    // and 4, pass through, and a bad HTTP status wins over a body that reports no error. "[]" is
    // valid JSON but no object, and gives -1. On success the number is the rank from "o", or -1 if
    // there is none.
    const struct {
        const char* body;
        int status;
        Outcome expected;
    } cases[] = {{"", 200, {false, 6000}},
                 {"<html>", 200, {false, 5000}},
                 {R"({"RT":"ERR","code":301})", 200, {false, 301}},
                 {R"({"err_cd":0})", 503, {false, 503}},
                 {R"({"err_cd":4,"dt":{"o":7}})", 200, {false, 4}},
                 {"[]", 200, {false, -1}},
                 {R"({"err_cd":0,"dt":{"o":7}})", 200, {true, 7}},
                 {R"({"err_cd":0})", 200, {true, -1}}};
    for (const auto& c : cases) {
        answer("updateRating", c.body, c.status);
        api().updateRating("id", record());
        EXPECT_EQ(outcome(), c.expected) << c.body;
    }
    javaHelper.setNetworkAvailable(false);
    api().updateRating("id", record());
    EXPECT_EQ(outcome(), Outcome(false, 10000));
    // Without a network the request is refused before it is sent, so the server saw only those of
    // the table.
    EXPECT_EQ(bodiesOf("updateRating").size(), std::size(cases));
}

TEST_F(ApiTest, EncodesWhatItSends) {
    start();
    api().changeNickname("id", {.customName = "a b&c"});
    // The name is encoded twice: "a b&c" first becomes "a+b%26c", then "a%2bb%2526c".
    EXPECT_THAT(bodiesOf("changeName"), ElementsAre("UNM=a%2bb%2526c&UUID=id"));
    zumbraCommonSvrMgr::getInstance()->sendAppInstall("org.x&OS=B");
    // The "&" and "=" inside the id are escaped, so they cannot add a field of their own to the
    // body.
    EXPECT_THAT(bodiesOf("app_install"), ElementsAre("AID=org.x%26OS%3dB&AN=kivo&OS=A"));
    // The same moves are reported only once, however often they are sent.
    for (int twice = 0; twice < 2; ++twice) moreDataMgr::getInstance()->sendErrData("7778");
    EXPECT_THAT(bodiesOf("board"), ElementsAre("gibo=7778&ver=1.3"));
}

TEST_F(ApiTest, RanksEqualRatingsAlikeAcrossPages) {
    start();
    answer("rank_list",
           R"({"err_cd":0,"mr":1,"rk":2,"list":[{"nm":"a+b","rt":15000},{"rt":15000},{"rt":14000}]})");
    // Asks for the first page twice. The second reply has to replace the first, or the list would
    // have more than five entries in the end.
    for (int twice = 0; twice < 2; ++twice) api().getRankList("id", 0, record());
    awaitReplies();
    EXPECT_TRUE(api()._bMoreRank);

    answer("rank_list", R"({"err_cd":0,"list":[{"rt":14000},{"rt":13000}]})");
    api().getRankList("id", 3, record());
    EXPECT_EQ(outcome(), Outcome(true, 0));
    const auto ranked = [](int rank) { return Field(&SRANK_USER::rank, rank); };
    // Equal ratings share the rank of the first of them: 15000, 15000 and 14000 give 1, 1 and 3.
    // The second page begins with another 14000, which keeps the 3 across the border, and 13000 in
    // fifth place gets 5.
    EXPECT_THAT(api()._vecRankUser, ElementsAre(ranked(1), ranked(1), ranked(3), ranked(3), ranked(5)));
    // The server sent "a+b", and the plus stands for a space.
    EXPECT_EQ(api()._vecRankUser[0].name, "a b");
    EXPECT_FALSE(api()._bMoreRank);
    EXPECT_EQ(mine().rank, 0u) << "a reply without a rank means none";
}

TEST_F(ApiTest, ListsOnlyGamesThatHaveBegun) {
    start();
    // Room 1 has no "bidx", room 2 has no moves after its number, and 7 is not an object. Only
    // room 3 can be listed.
    answer("watch_list",
           R"({"err_cd":0,"online_list":[{"rno":1,"data":"1|77"},{"rno":2,"bidx":0,"data":"5"},7,)"
           R"({"rno":3,"bidx":1,"data":"2|7778","u2_nm":"%41"}]})");
    // Both replies come in after both requests went out.
    for (int twice = 0; twice < 2; ++twice) api().getOnlineGameList(record());
    awaitReplies();
    EXPECT_EQ(api()._vecOnlineGame.size(), 1u);
    // One past the end of a list with a single game.
    api()._nSelectedGame = 1;
    EXPECT_EQ(api().getSelectedGame(), nullptr);
    api()._nSelectedGame = 0;
    const SONLINE_GAME* const game = api().getSelectedGame();
    ASSERT_NE(game, nullptr);
    // "2|7778" splits into the game's number and its moves, and "%41" decodes to "A".
    EXPECT_EQ(std::tuple(game->roomNo, game->gameNo, game->moves, game->user2Name),
              std::tuple(3, 2, "7778", "A"));
}

TEST_F(ApiTest, ListedRatingsAreKeptInTheGamesRange) {
    start();
    // 4000000000 does not fit a signed 32-bit number; wrapped around, it would be -294967296, the
    // other rating here. The negative one ends at 0, the large one at the maximum.
    answer("watch_list", R"({"err_cd":0,"online_list":[{"bidx":0,"data":"1|77","u1_rt":-294967296,)"
                         R"("u2_rt":4000000000}]})");
    api().getOnlineGameList(record());
    answer("rank_list", R"({"err_cd":0,"list":[{"rt":4000000000}]})");
    api().getRankList("id", 0, record());
    awaitReplies();
    api()._nSelectedGame = 0;
    ASSERT_NE(api().getSelectedGame(), nullptr);
    EXPECT_EQ(api().getSelectedGame()->user1Rating, 0);
    EXPECT_EQ(api().getSelectedGame()->user2Rating, static_cast<int>(MAX_RATING));
    ASSERT_EQ(api()._vecRankUser.size(), 1u);
    EXPECT_EQ(api()._vecRankUser[0].rating, static_cast<int>(MAX_RATING));
}

TEST_F(ApiTest, TheStandingThatTheServerReportsIsKeptInTheGamesRange) {
    start();
    const std::pair<const char*, unsigned> replies[] = {
        {R"({"err_cd":0,"dt":{"r":-1,"o":4}})", 11000},
        {R"({"err_cd":0,"dt":{"r":2147483647,"o":4}})", MAX_RATING},
    };
    for (const auto& [reply, rating] : replies) {
        // Each round starts from the same rating, so what one reply raised cannot hide the effect
        // of the next.
        mine().rating = 11000;
        answer("get_userinfo", reply);
        api().getUserInfo("id", myPlayerInfo(), "us", record());
        // The request itself succeeds in both rounds; only the rating is held within its range.
        EXPECT_EQ(outcome(), Outcome(true, 0)) << reply;
        EXPECT_EQ(mine().rating, rating) << reply;
    }
}

TEST_F(ApiTest, CelebratesOnlyARealRiseInRank) {
    start();
    gameManager().startGame(TGAME_FREE_BOARD);
    driver->frame();
    // A reported -1 is stored as 0, which means no rank. The 130 after it is therefore no rise,
    // although the player had none before, and 131 is a step down. Only 95 after 131 is a real
    // rise.
    const struct {
        int reported;
        unsigned stored;
        bool celebrated;
    } steps[] = {{120, 120, false}, {-1, 0, false}, {130, 130, false}, {131, 131, false}, {95, 95, true}};
    for (const auto& step : steps) {
        answer("updateRating", R"({"err_cd":0,"dt":{"o":)" + std::to_string(step.reported) + "}}");
        gameManager().sendScoreRating();
        awaitReplies();
        EXPECT_EQ(mine().rank, step.stored);
        EXPECT_EQ(driver->find<rankUpAniLayer>() != nullptr, step.celebrated) << step.reported;
    }
}

TEST_F(ApiTest, ABlockingRequestFreesTheScreenWhateverItsOutcome) {
    start();
    long failure = 0;
    // The first argument makes the request a blocking one, which puts up the indicator until the
    // reply is in, even if that is a failure.
    zumbraCommonSvrMgr::getInstance()->sendAPI(true, server.url("/missing"), {}, {},
                                               [&](long code) { failure = code; });
    EXPECT_TRUE(uiIndicator::HasIndicator());
    awaitReplies();
    EXPECT_EQ(failure, 404);
    EXPECT_FALSE(uiIndicator::HasIndicator());

    api().sendCallback(record(), false, static_cast<ServerErrorCode>(404), true);
    advance(0.5);
    // The code itself is shown to the player, in a message that has to be closed with OK.
    EXPECT_TRUE(driver->sees("404"));
    tapKey("BTN_TEXT_OK");
    EXPECT_EQ(outcome(), Outcome(false, 404));
}

}  // namespace
