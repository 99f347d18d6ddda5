/*
 * Writes save files by hand, starts the game on them and checks what it makes of them, or lets the
 * game save and checks what is read back. The files must be written while the game is not running,
 * since they are read as it starts. Profile, game records and the data exchanged with an opponent
 * are covered, with missing keys, wrong types and damaged bytes among the inputs. A file that
 * can't be read in full is kept under a name ending in .bad.
 */
#include <filesystem>

#include "_common/storage/SaveFile.h"
#include "game/data/moreDataMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/avatars/avataMgr.h"
#include "support/game/GameTest.h"

using namespace GAMERESULT;

namespace {

class SaveDataTest : public GameTest {
protected:
    // The content becomes the value of "D", the outer key of a save file. The game is quit before
    // the file is written and then started, so that it loads the new content.
    void startWith(const char* file, const std::string& content) {
        quit();
        SaveFile(file).saveText(R"({"D":)" + content + "}");
        start();
    }

    // Serialises the profile in memory, without touching its file, so two states can be compared
    // as text.
    static std::string profileJson() {
        return writeJson([](JsonWriter& writer) { gameManager().writeJsonData(writer); });
    }

    // The list depends on MainTabIdx: with 0 it holds the games against the computer, with 1 the
    // online games. A test must set the tab before it counts records.
    static moreDataMgr::GiboList& records() { return moreDataMgr::getInstance()->getGiboList(); }
};

TEST_F(SaveDataTest, ReadsAndWritesEveryKeyOfTheProfileInItsOrder) {
    std::string levels;
    for (const char level : std::string("0123456")) {
        // Wins equal the level number, so mixed-up levels would show. Level 3 gives "ai_data_03"
        // with "w":3, and a comma precedes each entry but the first.
        levels += std::string(levels.empty() ? "" : ",") + R"("ai_data_0)" + level + R"(":{"rc":2,"w":)" +
                  level + R"(,"l":2,"d":3,"wb":0,"lb":1,"db":2,"ct":-4})";
    }
    const std::string profile =
        R"({"UUID":"id-1","UpdateGCUserID":1,"lang":"fr","ConGameCenter":1,"MainTabIdx":4,"AiLevel":3,)"
        R"("MatchingMsgStep":2,"FirstShowHelpPopup":1,"ShowOrderNumInGame":1,"ShowOrderNumInFreeBoard":0,)"
        R"("ShowOrderNumInGibo":0,"BoardScale":1.25,"itemUndo":1,"itemHint":2,"itemSearch":3,"itemPoint":4,)"
        R"("quizSolved_0":5,"quizTry_0":6,"quizCurNo_0":7,"quizMaxOver_0":1,)"
        R"("quizSolved_1":8,"quizTry_1":9,"quizCurNo_1":10,"quizMaxOver_1":0,)"
        R"("quizSolved_2":11,"quizTry_2":12,"quizCurNo_2":13,"quizMaxOver_2":1,)"
        R"("MyOnlineGameData":{"rc":39,"w":7,"l":6,"d":5,"wb":4,"lb":3,"db":2,"ct":1,"MyRating":12345},)"
        R"("aiGameData":{)" +
        levels + "}}";
    startWith("privateinfo.dat", profile);
    // The comparison is of text, so a changed key order or number format fails as well as a lost
    // value. The country is not among the keys and comes back as the default.
    EXPECT_EQ(profileJson(), profile);
    EXPECT_EQ(gameManager().MyOnlineGameData.country, "us");
}

TEST_F(SaveDataTest, AProfileOfAnotherShapeIsKeptBeforeTheDefaultsReplaceIt) {
    // Valid JSON, but nested 200,000 levels deep. Loading must reject it and fall back to the
    // defaults.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const struct {
        std::string json;
        unsigned points;
        bool isKept;
    } cases[] = {
        {R"({"D":{"itemPoint":90,"AiLevel":2,"unknown":[]}})", 90, false},
        {R"({"D":5})", 0, true},
        {R"({"D":{"itemPoint":"many"}})", 0, true},
        {R"({"D":{"itemPoint":90,"UUID":7}})", 90, true},
        {R"({"D":{"itemPoint":90,"MyOnlineGameData":[]}})", 90, true},
        {R"({"D":)" + deep + "}", 0, true},
        {"[]", 0, true},
    };
    const std::string path = "document/config/privateinfo.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 40));
        quit();
        // Removes the copy left by the round before, which would otherwise pass for one made in
        // this round.
        std::filesystem::remove(writable.path(path + ".bad"));
        // These cases replace the whole file, including the outer "D", so startWith can't be used.
        ASSERT_TRUE(SaveFile("privateinfo.dat").saveText(c.json));
        const std::string bytes = writable.read(path);
        start();
        EXPECT_EQ(gameManager().itemPoint, c.points);
        EXPECT_EQ(writable.read(path + ".bad"), c.isKept ? bytes : "");
    }
}

TEST_F(SaveDataTest, BringsStoredValuesIntoTheirRanges) {
    const struct {
        const char* stored;
        int tab, level;
        double zoom;
    } cases[] = {{"{}", 0, 6, 1.4},
                 {R"({"MainTabIdx":3,"AiLevel":12,"BoardScale":1e9})", 2, 6, 1.8},
                 {R"({"MainTabIdx":-1,"AiLevel":-3,"BoardScale":-2})", 0, 0, 1.0},
                 {R"({"MainTabIdx":9,"AiLevel":[],"BoardScale":"nan","lang":""})", 4, 6, 1.0}};
    for (const auto& c : cases) {
        startWith("privateinfo.dat", c.stored);
        const GameManager& game = gameManager();
        EXPECT_EQ(std::tuple(game.MainTabIdx.load(), game.AiLevel, game.BoardScale),
                  std::tuple(c.tab, c.level, c.zoom))
            << c.stored;
    }

    // The last case left tab 4. Tab 0 must be saved, not just set, because startWith restarts the
    // game and records() would then follow the stored tab.
    gameManager().MainTabIdx = 0;
    gameManager().saveAllData();
    startWith("record_ai.dat", R"({"records":[{"ail":99,"ort":7},{"ail":-5,"ort":-1,"mb":0}]})");
    ASSERT_EQ(records().size(), 2u);
    EXPECT_EQ(std::tuple(records()[0].ail, records()[0].ort, records()[0].mb),
              std::tuple(6, TRESULT_CANCEL, true));
    EXPECT_EQ(std::tuple(records()[1].ail, records()[1].ort, records()[1].mb),
              std::tuple(-1, TRESULT_CANCEL, false));
    // With two records the valid indices are 0 and 1, so 2 is the first one past the end.
    gameManager()._nGiboIdx = 2;
    EXPECT_EQ(moreDataMgr::getInstance()->getSelectedGibo(), nullptr);
}

TEST_F(SaveDataTest, StartsWithTheDefaultsWhenEverySaveFileIsEmptyOrDamaged) {
    const std::vector<std::string> files{"privateinfo.dat", "publicinfo.dat", "record_online.dat",
                                         "record_ai.dat",   "board_err.dat",  "appinfo.dat",
                                         "mailinfo.dat",    "avata.info"};
    start();
    const std::string fresh = profileJson();
    gameManager().saveAllData();
    const std::string whole = writable.read("document/config/privateinfo.dat");

    for (const std::string& bytes :
         {std::string(), std::string("\xff\0 rubbish", 10), whole.substr(0, whole.size() / 2)}) {
        quit();
        // Writes the raw bytes directly, without SaveFile, to put them on disk unchanged.
        for (const std::string& file : files) writable.write("document/config/" + file, bytes);
        start();
        EXPECT_EQ(profileJson(), fresh);
        EXPECT_TRUE(records().empty());
        // Settings that are there but no JSON leave the values of the constructor.
        EXPECT_EQ(zumbraCommonSvrMgr::getInstance()->appInfo._nChargeSecs, bytes.empty() ? 600u : 0u);
        EXPECT_TRUE(avataMgr::getInstance()->isOwned(3));
        EXPECT_FALSE(avataMgr::getInstance()->isOwned(4));
        for (const std::string& file : files)
            EXPECT_EQ(writable.read("document/config/" + file + ".bad"), bytes) << file;
    }
}

TEST_F(SaveDataTest, KeepsFiftyUnlockedGamesAndEveryLockedOne) {
    start();
    for (int game = 0; game < 60; ++game) {
        moreDataMgr::getInstance()->addGameResultAI(
            {.ail = 1, .on = "a: b", .mr = game, .od = "7778", .lk = game < 3}, true);
    }
    // Goes to the online list and takes no place among the games against the computer.
    moreDataMgr::getInstance()->addGameResultOnline(
        {.mb = false, .oau = "7", .or_ = 15000, .ort = TRESULT_WIN}, true);
    restart();

    // Of the 57 unlocked games the oldest seven, 3 to 9, are dropped. The 3 locked and 50 unlocked
    // ones make 53, and game 10 follows game 2.
    ASSERT_EQ(records().size(), 53u);
    EXPECT_EQ(std::tuple(records()[2].mr, records()[3].mr, records().back().mr), std::tuple(2, 10, 59));
    EXPECT_EQ(records().back().on, "a: b");
    gameManager().MainTabIdx = 1;
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(
        SaveFile("record_online.dat").loadText(),
        R"({"D":{"records":[{"mb":0,"ail":-1,"oau":"7","on":"","or":15000,"occ":"","mr":0,"ort":2,"od":"","lk":0}]}})");
}

TEST_F(SaveDataTest, TheRecordSentToAnOpponentReadsBackAndHoldsNoSeparator) {
    start();
    myPlayerInfo() = {.name = "a|b", .imgUrl = "https://x/|"};
    const userGameData mine{.rank = 4, .rating = 12000, .wins = 3, .streak = -2, .country = "kr"};
    const std::string json = mine.makeJsonStr(true);
    EXPECT_EQ(json, R"({"rk":4,"rt":12000,"rc":0,"w":3,"l":0,"d":0,"wb":0,"lb":0,"db":0,"ct":-2,"cc":"kr",)"
                    R"("iuc":"","unc":"","uno":"a\u007cb","iuo":"https://x/\u007c"})");

    userGameData read;
    ASSERT_TRUE(read.parse(json));
    EXPECT_EQ(read.makeJsonStr(true), json);
    // The third text lacks the game counts and the fourth the country.
    for (const char* faulty : {"", "[]", R"({"rk":1,"rt":2,"cc":"kr"})",
                               R"({"rk":1,"rt":2,"rc":0,"w":3,"l":0,"d":0,"wb":0,"lb":0,"db":0,"ct":0})"}) {
        EXPECT_FALSE(read.parse(faulty)) << faulty;
        // The object held 12000 from the successful parse, so a failed one must reset it and not
        // leave the old values.
        EXPECT_EQ(read.rating, userGameData::INITIAL_RATING);
    }
}

}  // namespace
