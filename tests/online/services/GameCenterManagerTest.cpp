/*
 * Tests GameCenterManager over the local services: sign-in, scores, achievements, cloud saves and
 * matches between two players. Answers come back through queued work, so a test makes a call, lets
 * settle() run and then looks at what the callbacks stored. restart() builds the services again
 * over the same writable folder, which separates what was stored from what was only in memory.
 */
#include <gmock/gmock.h>

#include "ServicesTest.h"
#include "_common/device/PlatformManager.h"
#include "_common/storage/PathManager.h"
#include "_common/storage/SaveFile.h"
#include "engine/core/Files.h"
#include "online/match/gameCenterMpSvrDelegate.h"
#include "online/services/GameCenterManager.h"
#include "online/services/GameSaveBlob.h"
#include "support/DamagedInput.h"
#include "support/RoomLog.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

class GameCenterTest : public ServicesTest {
protected:
    GameCenterTest() { start(); }

    static GameCenterManager& center() { return *GameCenterManager::getInstance(); }

    void connect() {
        // Stays empty while the sign-in screen waits for the player; clearing it keeps the result
        // of an earlier attempt from passing for this one.
        signIn.clear();
        center().init(
            true, [this](const std::string& name) { signIn = name; }, [this] { signIn = "failed"; });
        settle();
    }

    void connectSilently() {
        device->games().createAccount();
        connect();
    }

    auto noteAnswer() {
        return [this](bool ok) { answers.push_back(ok); };
    }

    void save(const std::string& name, const std::vector<std::string>& paths, const std::string& key = "") {
        // The eight bytes of the second number all differ, so a wrong byte order would show in the
        // blob.
        center().saveGameData(name, 7, 0x0102030405060708, paths, key,
                              [this](const std::string&, bool ok) { answers.push_back(ok); });
        settle();
    }

    // The cached copy of the slot: fetching puts the blob here and loadGameData() reads it, so a
    // test can also plant a blob of its own.
    static std::string downloadPath() {
        return PathManager::getInstance()->getCachePath("gamesave/") + "slot.save";
    }

    std::string signIn;
    std::vector<bool> answers;
};

TEST_F(GameCenterTest, AnAcceptedSignInIsSilentFromThenOn) {
    connect();
    screenshot("sign_in");
    EXPECT_EQ(signIn, "");
    acceptDialog();
    const PLAYER_INFO first = myPlayerInfo();
    EXPECT_NE(first.id, "");
    EXPECT_EQ(signIn, first.name);

    restart();
    connect();
    EXPECT_FALSE(seesDialog());
    EXPECT_TRUE(center().isGameCenterLogin());
    EXPECT_EQ(signIn, first.name);
    EXPECT_EQ(myPlayerInfo().id, first.id);
    connect();
    EXPECT_EQ(signIn, "failed") << "one attempt in a run";
}

TEST_F(GameCenterTest, TheSignInScreenIsOfferedOnceAndNotOnAnError) {
    device->games().setBehaviour(engine::Behaviour::Fail);
    connect();
    EXPECT_EQ(signIn, "failed");

    // The services start anew with their usual behaviour. The error of the first run did not use
    // up the offer, but closing the screen does: the third run fails without showing it.
    restart();
    connect();
    closeDialog();
    EXPECT_EQ(signIn, "failed");

    restart();
    connect();
    EXPECT_FALSE(seesDialog());
    EXPECT_EQ(signIn, "failed");
    EXPECT_FALSE(center().isGameCenterLogin());
}

TEST_F(GameCenterTest, TheBestScoreIsReadBackAfterARestart) {
    // This score would beat the later ones, so its absence from the summary shows that a score
    // sent before sign-in is not kept.
    center().uploadScore({"rating", 99999, "before signing in"});
    settle();
    connectSilently();
    center().uploadScore({"rating", 11200, "kr_1_0_0"});
    // A lower score replaces neither the stored value nor its metadata.
    center().uploadScore({"rating", 11000, ""});
    settle();

    restart();
    connect();
    SCORE_SUMMARY summary;
    center().getScoreSummary("rating", [&](const SCORE_SUMMARY& read) { summary = read; });
    settle();
    EXPECT_EQ(std::tie(summary.score, summary.rank, summary.metadata), std::tuple(11200u, 1u, "kr_1_0_0"));
    center().getScoreSummary("rating", {});
    settle();

    center().showRankingPopup("rating");
    screenshot("leaderboard");
    EXPECT_TRUE(driver.sees("11200"));
}

TEST_F(GameCenterTest, AchievementsAreClampedScaledAndNeverGoBack) {
    connectSilently();
    // The rows build on one another: steps stays at 4 when 2 is sent, and 12 is cut to its goal of
    // 10. The huge goal is scaled down to 10000, so the stored value is 500000 / 2000000 * 10000 =
    // 2500.
    const std::tuple<ACM_INFO, bool, std::string> cases[] = {
        {{"once", 3, 1}, true, "unlocked"},
        {{"steps", 4, 10}, false, "4"},
        {{"steps", 2, 10}, false, "4"},
        {{"steps", 12, 10}, true, "10"},
        {{"huge", 500000, 2000000}, false, "2500"},
        {{"", 1, 1}, false, ""},
    };
    for (const auto& [progress, complete, stored] : cases) {
        EXPECT_EQ(center().sendAchievement(progress), complete) << progress.id;
        settle();
        EXPECT_EQ(device->games().achievement(progress.id), stored) << progress.id;
    }
    center().showAchievementPopup();
    EXPECT_TRUE(driver.sees("steps: 10"));
}

TEST_F(GameCenterTest, ACloudSaveTravelsAsItsExactBlob) {
    connectSilently();
    save("slot", {});
    save("slot", {writable.path("missing")});
    save("slot", {writable.write("sub/a.dat", "x\0y"s)});
    EXPECT_THAT(answers, ElementsAre(false, false, true));

    restart();
    connect();
    // The slot is in the cloud, but its info is unknown in this run until the fetch has listed it.
    EXPECT_EQ(center().getSaveGameInfo("slot"), GameSaveInfo());
    std::vector<std::string> names;
    center().fetchSaveGameData([&](const std::string& name, const GameSaveInfo&) { names.push_back(name); });
    settle();
    EXPECT_THAT(names, ElementsAre("slot"));
    EXPECT_EQ(center().getSaveGameInfo("slot"), (GameSaveInfo{7, 0x0102030405060708}));

    const std::string reserved(16, '\0');
    // Both numbers of the save are written lowest byte first, and of the path sub/a.dat just the
    // file name travels. The s suffix is needed because a plain literal would end at its first
    // zero byte.
    EXPECT_EQ(engine::files::read(downloadPath()),
              "\7\0\0\0\10\7\6\5\4\3\2\1\1\0\0\0"s + reserved + "\3\0\0\0\5\0"s + reserved + "a.datx\0y"s);
    const TempFolder target;
    EXPECT_TRUE(center().loadGameData("slot", target.path("."), ""));
    EXPECT_EQ(target.read("a.dat"), "x\0y"s);
}

TEST_F(GameCenterTest, AnEncipheredSaveFileTravelsPlainAndComesBackReadable) {
    connectSilently();
    const SaveFile file(writable.path("best.dat"));
    file.saveText(R"({"D":{"best":5}})");
    const std::string key = PlatformManager::getInstance()->getInstalledEncID();
    save("slot", {file.path()}, key);
    // With the local file gone, what is read at the end must come from the download. The blob
    // holds the plain text; loading with the same key enciphers it again, as file.loadText()
    // expects.
    file.remove();
    center().fetchSaveGameData({});
    settle();
    EXPECT_THAT(engine::files::read(downloadPath()).value_or(""), testing::EndsWith(R"({"best":5}})"));
    EXPECT_TRUE(center().loadGameData("slot", writable.path(), key));
    EXPECT_EQ(file.loadText(), R"({"D":{"best":5}})");
}

TEST_F(GameCenterTest, ABadBlobWritesNothing) {
    // The valid entry good comes first, so an unpacker that wrote files while still checking would
    // leave it behind.
    const auto blobWith = [](const std::string& name) {
        return GameSaveBlob{{}, {{"good", "1"}, {name, "22"}}}.pack();
    };
    const TempFolder outer;
    outer.write("inner/kept", "");
    const std::string whole = blobWith("second");
    for (const std::string& blob :
         {blobWith("../escaped"), blobWith(outer.path("absolute")), blobWith(".."), blobWith(""),
          blobWith("a\0b"s), whole.substr(0, whole.size() - 1), ""s}) {
        engine::files::write(downloadPath(), blob);
        EXPECT_FALSE(center().loadGameData("slot", outer.path("inner"), ""));
    }
    EXPECT_THAT(outer.list(), ElementsAre("inner"));
    EXPECT_THAT(outer.list("inner"), ElementsAre("kept"));

    for (const std::string& damaged : damagedCopiesOf(whole)) {
        const auto blob = GameSaveBlob::unpack(damaged);
        // A damaged blob may still unpack, but it must not yield more than it holds: a length
        // taken on trust beyond the data would make the repacked blob longer than the input.
        EXPECT_TRUE(!blob || blob->pack().size() <= damaged.size());
    }
}

TEST_F(GameCenterTest, ThePlayerPicksTheSlotOfASimpleSave) {
    connectSilently();
    const std::string path = writable.path("game.dat");
    for (const char* content : {"first", "second", "third"}) {
        writable.write("game.dat", content);
        center().saveGameDataSimple("", path, content, {});
        acceptDialog();
        advance(1);
    }
    center().saveGameDataSimple("", path, "fourth", {});
    // Three saves fill the slots, so there is no button to accept until one has been deleted.
    EXPECT_EQ(driver.findNamed(services::Dialog::kAcceptName), nullptr) << "all slots are taken";
    tapNamed("services.delete");
    screenshot("slots");
    EXPECT_NE(driver.findNamed(services::Dialog::kAcceptName), nullptr);
    closeDialog();

    center().loadGameDataSimple(path, noteAnswer());
    closeDialog();
    center().loadGameDataSimple(path, noteAnswer());
    driver.tapText("second");
    settle();
    EXPECT_THAT(answers, ElementsAre(false, true));
    // The file held "third" from the last save, so loading has replaced it.
    EXPECT_EQ(writable.read("game.dat"), "second");
}

struct MatchLog final : gameCenterMpSvrDelegate {
    void OnJoined() override { events.push_back("joined"); }
    void OnOtherPlayerChanged(bool joined, const PLAYER_INFO& player) override {
        events.push_back((joined ? '+' : '-') + player.name);
    }
    void OnDataReceived(int type, const std::string& text) override {
        events.push_back(std::to_string(type) + ':' + text);
    }

    std::vector<std::string> events;
};

TEST_F(GameCenterTest, TwoPlayersAreMatchedAndExchangePackets) {
    connectSilently();
    MatchLog match;
    center().setRoomDelegate(&match);
    center().QuickMatch(1, 1, 10);
    RoomLog heard;
    std::optional<services::LocalRoom> other;
    other.emplace(writable.path(), services::Player{"ann", "Ann"}, services::MatchCriteria{1, 1, 13}, heard);
    const std::string me = myPlayerInfo().id;
    // Both sides must have seen each other before packets are sent.
    ASSERT_TRUE(waitUntil([&] { return match.events.size() == 2 && heard.has(me); }));

    center().sendPacketTo("ann", 2, "a😀", noteAnswer());
    center().sendPacketTo("nobody", 2, "", noteAnswer());
    center().sendPacket(5, "", noteAnswer());
    settle();
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    ASSERT_TRUE(waitUntil([&] { return heard.has(":\5"); }));
    // A packet is one type byte and then the text in UTF-16, low byte first. The emoji becomes the
    // pair D83D DE00, sent as 3d d8 00 de.
    EXPECT_EQ(heard.text(), '+' + me + ' ' + me + ":\2a\0\x3d\xd8\0\xde "s + me + ":\5 ");

    other->send(me, "");
    // Byte c8 is type 200, and 24 c6 is U+C624, the syllable 오; the odd byte left over is dropped.
    other->send(me, "\xc8\x24\xc6!");
    other.reset();
    ASSERT_TRUE(waitUntil([&] { return match.events.back() == "-Ann"; }));
    EXPECT_THAT(match.events, ElementsAre("joined", "+Ann", "200:오", "-Ann"));
}

}  // namespace
