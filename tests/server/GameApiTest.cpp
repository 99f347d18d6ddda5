/*
 * Runs the game API in process against a store in a temporary folder and compares its JSON replies
 * with exact text. Requests go through post() as form bodies, and rate() gives a player a
 * standing. Most tests change the store through one endpoint and look at the effect through
 * another. The watch list test also uses the room service of the base fixture, whose rooms the API
 * reads, so moves sent by room clients show up in API replies.
 */
#include "_common/json/JsonRead.h"
#include "server/RoomFixture.h"
#include "server/api/GameApi.h"
#include "server/api/Store.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kDone[] = R"({"err_cd":0})";

class GameApi : public RoomFixture {
protected:
    // Returns the body alone; a test that needs the HTTP status or another path calls api.post()
    // itself.
    std::string post(const std::string& endpoint, const std::string& body = "") {
        return api.post("/vendri/api/" + endpoint + "/", body).body;
    }

    // The draws, losses and wins are fixed at three different numbers, so a reply that mixed them
    // up would show it.
    std::string rate(const std::string& uuid, int rating) {
        return post("updateRating", "D=3&L=2&W=1&RT=" + std::to_string(rating) + "&UUID=" + uuid);
    }

    static std::string standing(int rating, int rank) {
        return R"({"err_cd":0,"dt":{"r":)" + std::to_string(rating) + R"(,"o":)" + std::to_string(rank) +
               "}}";
    }

    // Opens the store's own file a second time, so a test can inspect or damage the tables without
    // going through the API.
    dbBaseClass& secondConnection() {
        EXPECT_TRUE(_secondConnection.open(file.c_str()));
        return _secondConnection;
    }

    // The order of these members matters: the file path needs the folder, the store needs the
    // file, and the API needs the store. Destruction runs the other way, so the folder outlives
    // the open database.
    TempFolder folder;
    std::filesystem::path file = folder.path("test.sqlite");
    server::Store store{file};
    server::GameApi api{store, service.rooms()};

private:
    dbBaseClass _secondConnection;
};

TEST_F(GameApi, APlayerIsRankedFromTheFirstGame) {
    EXPECT_EQ(post("first", "CC=kr&OS=A&UUID=ann"), kDone);
    EXPECT_EQ(post("get_userinfo", "CC=kr&UUID=ann"), standing(0, 0));
    EXPECT_EQ(post("rank_list", "SNO=0&UUID=ann"), R"({"err_cd":0,"rk":0,"mr":0,"list":[]})");

    EXPECT_EQ(rate("ann", 10461), standing(10461, 1));
    EXPECT_EQ(rate("bob", 11539), standing(11539, 1));
    // This player is created with a rating by the query itself and ties with bob. Both hold rank
    // 1, so ann, with two players above her, is third and not second.
    EXPECT_EQ(post("get_userinfo", "UUID=cy&OS=A&RT=11539&W=1&L=0&D=0"), standing(11539, 1));
    // A repeated first call must leave the rating alone; the next line still finds 10461. RS=T
    // then takes the standing back to zero.
    EXPECT_EQ(post("first", "CC=kr&OS=A&UUID=ann"), kDone);
    EXPECT_EQ(post("user", "RS=F&UUID=ann"), standing(10461, 3));
    EXPECT_EQ(post("user", "RS=T&UUID=ann"), standing(0, 0));
}

TEST_F(GameApi, TheRankingShowsProfilesAsClientsDecodeThem) {
    // The values are encoded twice. Form decoding turns %253a into %3a, and the address is decoded
    // once more to a colon, while the name stays encoded: %2526 comes out as %26. The country is
    // returned in lower case.
    post("user", "CC=DE&RS=F&UID=g1&UIU=https%253a%252f%252fp%252f1&UNM=a%2bb%2526c%252b&UUID=ann");
    rate("ann", 12000);
    EXPECT_EQ(post("rank_list", "SNO=0&UUID=ann"),
              R"({"err_cd":0,"rk":1,"mr":0,"list":[)"
              R"({"nm":"a+b%26c%2b","url":"https://p/1","cc":"de","rt":12000,"w":1,"l":2,"d":3}]})");

    // The quote and semicolons are plain characters of the name and come back percent-encoded. In
    // the picture value, the byte ff is not valid UTF-8 and becomes a replacement character, and
    // the zero byte does not appear.
    post("changeName", "UUID=ann&UNM=x');DROP+TABLE+player;--");
    post("changeAvata", "UUID=ann&UIU=7%25ff%2500");
    EXPECT_THAT(post("rank_list", "SNO=0"),
                HasSubstr("\"nm\":\"x%27%29%3bDROP+TABLE+player%3b--\",\"url\":\"7\uFFFD\",\"cc\":\"de\""));
}

TEST_F(GameApi, TheRankingComesInPages) {
    constexpr int kPlayers = 2 * server::GameApi::kRankingPageSize;
    // Multiplying by 37 shuffles the order of arrival. The check at the end needs each rating
    // exactly once, which holds while 37 and kPlayers share no factor.
    for (int index = 0; index < kPlayers; ++index)
        rate("p" + std::to_string(index), 10000 + index * 37 % kPlayers);

    std::vector<int> ratings;
    for (bool expectMore : {true, false}) {
        JsonDocument page;
        // SNO is the number of rows already received, so the second request starts right after the
        // first page.
        ASSERT_TRUE(parseJson(post("rank_list", "UUID=p0&SNO=" + std::to_string(ratings.size())), page));
        EXPECT_EQ(getJsonInt32Value(page, "rk"), kPlayers);
        EXPECT_EQ(getJsonBool2Value(page, "mr"), expectMore);
        for (const auto& row : getJsonElements(page, "list")) ratings.push_back(getJsonInt32Value(row, "rt"));
    }
    ASSERT_EQ(ratings.size(), kPlayers);
    for (int index = 0; index < kPlayers; ++index) EXPECT_EQ(ratings[index], 10000 + kPlayers - 1 - index);
}

TEST_F(GameApi, NoReplyShowsAnotherPlayersUuid) {
    // Both requests use the same UID, so a reply that looked players up by it could reveal the
    // first player's UUID.
    post("user", "RS=F&UID=same&UUID=secret");
    rate("secret", 15000);
    for (const char* endpoint : {"user", "get_userinfo", "rank_list"}) {
        EXPECT_THAT(post(endpoint, "RS=F&SNO=0&UID=same&UUID=thief"), Not(HasSubstr("secret"))) << endpoint;
    }
}

TEST_F(GameApi, BadRequestsChangeNothing) {
    rate("ann", 12000);
    const std::pair<std::string, std::string> requests[] = {
        {"first", ""},
        {"user", "UUID="},
        {"changeName", "UUID=" + std::string(1000, 'x')},
        {"updateRating", "UUID=ann&RT=1&W=1&L=1"},
        {"updateRating", "UUID=ann&RT=-1&W=1&L=1&D=1"},
        {"get_userinfo", "UUID=ann&RT=99999999999&W=1&L=1&D=1"},
        {"rank_list", "SNO=0+OR+1"},
        {"board", "ver=1"},
    };
    // Missing, empty, overlong, negative, overflowing and non-numeric values all give error 1. The
    // next check shows that ann's standing survived them, and the last that an unknown endpoint
    // gives an HTTP status instead.
    for (const auto& [endpoint, body] : requests) EXPECT_EQ(post(endpoint, body), R"({"err_cd":1})") << body;
    EXPECT_EQ(post("user", "UUID=ann"), standing(12000, 1));
    EXPECT_EQ(api.post("/vendri/api/hello-lambda/", "").status, server::HttpStatus::NotFound);
}

TEST_F(GameApi, ADatabaseFailureIsNotReportedAsSuccess) {
    // The ranking is read once while the table exists, so the later failure meets a store that has
    // already answered this query. Error 2 sets it apart from a bad request.
    post("rank_list", "SNO=0");
    ASSERT_TRUE(secondConnection().execute("DROP TABLE player"));
    EXPECT_EQ(post("rank_list", "SNO=0"), R"({"err_cd":2})");
    EXPECT_EQ(rate("ann", 12000), R"({"err_cd":2})");
}

TEST_F(GameApi, KeepsBoardReportsAndInstalls) {
    EXPECT_EQ(post("board", "gibo=7778&ver=1.3"), kDone);
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(api.post("/api/zumbra/app_install/", "AID=1.2.00003&AN=kivo&OS=A").body, kDone);
    }
    // Joining two tables without a condition gives the product of their row counts. A single row
    // therefore proves one board report and one install, although the install was sent twice.
    auto row = secondConnection().query("SELECT data_version, record, install_id FROM board_report, install");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text(0) + " " + row.text(1) + " " + row.text(2), "1.3 7778 1.2.00003");
    EXPECT_FALSE(row.next());
}

TEST_F(GameApi, TheWatchListHoldsTheRunningGames) {
    const std::string noGames = R"({"err_cd":0,"online_list":[]})";
    Client& host = join("11000");
    Client& guest = join("12000");
    say(host, R"(1|{"rt":11000,"cc":"kr","unc":"a+b%26c","uno":"unused"})");
    say(guest, R"(1|{"rt":12000,"cc":"../x","unc":"","uno":"x\u007cy"})");
    // The second introduction must not replace the first: the list still shows 12000. It also
    // shows the country reduced to its letters and the bar in the name encoded, since a bar
    // separates fields in the data.
    say(guest, R"(1|{"rt":30000,"cc":"us","unc":"again"})");
    EXPECT_EQ(post("watch_list"), noGames);

    // The guest places the first stone, so bidx is 1, the second seat. After both agree to a
    // rematch it is 0, and the data starts with round 2 and no stones.
    say(guest, stoneMessage(1, 0x77));
    EXPECT_EQ(
        post("watch_list"),
        R"({"err_cd":0,"online_list":[{"rno":1,"u1_ci":"u1","u1_rt":11000,"u1_cc":"kr","u1_nm":"a+b%26c",)"
        R"("u2_ci":"u2","u2_rt":12000,"u2_cc":"xx","u2_nm":"x%7cy","bidx":1,"data":"1|77"}]})");

    say(host, "5|");
    EXPECT_EQ(post("watch_list"), noGames);
    say(host, "3|");
    say(guest, "3|");
    EXPECT_THAT(post("watch_list"), HasSubstr(R"("bidx":0,"data":"2|")"));
    service.disconnect(guest.id);
    EXPECT_EQ(post("watch_list"), noGames);
}

}  // namespace
}  // namespace test
