// What the game finds in its files, and in a cloud save.

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "_common/crypto/Cipher.h"
#include "_common/storage/PathManager.h"
#include "_common/storage/SaveFile.h"
#include "_common/storage/ZumbraUserDefaultManager.h"
#include "engine/core/Files.h"
#include "engine/core/StoredSettings.h"
#include "fuzz/targets/GameTarget.h"
#include "game/data/RatingLimit.h"
#include "game/data/moreDataMgr.h"
#include "online/app/_noticeMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "online/services/GameCenterManager.h"
#include "online/services/GameSaveBlob.h"
#include "screens/avatars/avataPopup.h"
#include "screens/lists/recordHistoryLayer.h"
#include "screens/shop/shopPopup.h"

namespace fuzz {
namespace {

namespace files = engine::files;
namespace fs = std::filesystem;

using Contents = std::map<std::string, std::string>;

constexpr std::array kSaveFiles{"privateinfo.dat", "publicinfo.dat", "record_online.dat", "record_ai.dat",
                                "board_err.dat",   "appinfo.dat",    "mailinfo.dat",      "avata.info"};

/// The first steps prepare the files; the game starts on them at the first step of another kind.
///
///     file NAME TEXT   a save file, deciphered        records N   shows the stored games of a kind
///     raw NAME BYTES   it, or the settings, as stored   replay N    replays one of them
///     set KEY TEXT     a stored setting               match N     starts a game: 0 computer, 1 online
///     shop, avatars    open these popups              quiz N      moves on to the next quiz of a type
class SavesTarget final : public GameTarget {
public:
    SavesTarget() : _config(PathManager::getInstance()->getConfigPath()) {}

private:
    void begin() override {
        _running = false;
        for (const char* name : kSaveFiles) fs::remove(_config + name);
        writable.write(engine::StoredSettings::kFileName, _freshSettings);
        endProcess();
    }

    void take(const Step& step) override {
        const Step named(step.rest);
        const bool isSaveFile = std::ranges::count(kSaveFiles, named.word) > 0;
        if (_running) {
            use(step);
        } else if (step.word == "file") {
            if (isSaveFile) files::write(_config + named.word, AESEncryptWithDevice(named.rest));
        } else if (step.word == "raw") {
            files::write(isSaveFile ? _config + named.word : writable.path(engine::StoredSettings::kFileName),
                         named.rest);
            endProcess();
        } else if (step.word == "set") {
            ZumbraUserDefaultManager::setStringForKey(named.word, named.rest);
            ZumbraUserDefaultManager::flush();
        } else {
            startProcess();
            use(step);
        }
    }

    /// What the game has made of its files, it writes and reads back unchanged.
    void end() override {
        if (!_running) startProcess();
        showBlankScreen();
        const Contents saved = saveEverything();
        startProcess();
        EXPECT_EQ(saveEverything(), saved);
    }

    void use(const Step& step) {
        GameManager& game = gameManager();
        const int recordCount = static_cast<int>(moreDataMgr::getInstance()->getGiboList().size());
        if (step.word == "records") {
            game.MainTabIdx = step.choice(2);
            show(recordHistoryLayer::createScene(false));
        } else if (step.word == "replay" && recordCount > 0) {
            game._nGiboIdx = step.choice(recordCount);
            game.startGame(TGAME_VIEW);
        } else if (step.word == "match") {
            startMatch(step.choice(2) == 0 ? TGAME_AI : TGAME_ONLINE);
        } else if (step.word == "quiz") {
            game._nQuizType = step.choice(QUIZ_TYPE_COUNT);
            game._sQuizData.no = 1;
            if (game.getNextQuizData()) game.startGame(TGAME_QUIZ);
        } else if (step.word == "shop") {
            shopPopup::create(TSHOP_REWIND);
        } else if (step.word == "avatars") {
            avataPopup::create();
        }
        takeCommonStep(step);
    }

    /// With a first stone, so that its result counts.
    void startMatch(TGAME_TYPE type) {
        gameCenterMpSvr::getInstance()->_opInfo.id = "them";
        startGame(type);
        area().putDolOnlineOp(KIVO::CENTER_POS);
        area().stopAiThink();
    }

    void endProcess() {
        services->settle();
        restartProcess();
    }

    /// As the splash does it, without its waits.
    void startProcess() {
        endProcess();
        gameManager();
        zumbraCommonSvrMgr::getInstance()->initFirst();
        gameManager().svrInit();
        services->settle();
        showBlankScreen();
        _running = true;
        checkRanges();
    }

    static void checkRanges() {
        using namespace testing;
        const GameManager& game = gameManager();
        EXPECT_THAT(game.AiLevel, AllOf(Ge(0), Lt(AI_LEVEL_COUNT)));
        EXPECT_LE(game.MyOnlineGameData.rating, MAX_RATING);
        EXPECT_THAT(game.MainTabIdx.load(), AnyOf(0, 1, 2, 4));
        EXPECT_THAT(game.BoardScale,
                    AllOf(Ge(GameManager::MIN_BOARD_SCALE), Le(GameManager::MAX_BOARD_SCALE)));
        EXPECT_LE(std::ranges::count(moreDataMgr::getInstance()->getGiboList(), false, &SGIBO_RECORD::lk),
                  moreDataMgr::MAX_UNLOCKED_RECORDS);
    }

    Contents saveEverything() const {
        for (const char* name : kSaveFiles) fs::remove(_config + name);
        gameManager().saveAllData();
        moreDataMgr::getInstance()->saveGibo(moreDataMgr::KIND_ONLINE);
        moreDataMgr::getInstance()->saveGibo(moreDataMgr::KIND_AI);
        moreDataMgr::getInstance()->saveSendedData();
        zumbraCommonSvrMgr::getInstance()->appInfo.save();
        zumbraCommonSvrMgr::getInstance()->userInfo.save();
        _noticeMgr::getInstance()->save();

        Contents contents;
        for (const char* name : {"privateinfo.dat", "record_online.dat", "record_ai.dat", "board_err.dat"}) {
            contents[name] = SaveFile(name).loadText();
            EXPECT_NE(contents[name], "") << name << " can no longer be saved";
        }
        // These two go on with the clock.
        EXPECT_NE(SaveFile("appinfo.dat").loadText(), "");
        EXPECT_NE(SaveFile("mailinfo.dat", SaveFile::Layout::Bare).loadText(), "");
        return contents;
    }

    const std::string _config;
    const std::string _freshSettings = writable.read(engine::StoredSettings::kFileName);
    bool _running = false;
};

/// The input is a downloaded cloud save, which is restored into a folder.
class CloudTarget final : public TargetOn<DeviceTest> {
    void run(std::string_view input) override {
        const TempFolder outer;
        fs::create_directory(outer.path("inner"));
        files::write(PathManager::getInstance()->getCachePath("gamesave/") + "slot.save", input);
        const bool restored = GameCenterManager::getInstance()->loadGameData("slot", outer.path("inner"), "");

        Contents written;
        for (const std::string& name : outer.list("inner")) written[name] = outer.read("inner/" + name);
        EXPECT_THAT(outer.list(), testing::ElementsAre("inner")) << "a file has left the folder";

        const std::optional<GameSaveBlob> blob = GameSaveBlob::unpack(input);
        if (!blob) {
            EXPECT_FALSE(restored);
            EXPECT_EQ(written, Contents());
            return;
        }
        Contents packed;
        for (const GameSaveBlob::File& file : blob->files) packed[file.name] = file.data;
        EXPECT_TRUE(!restored || written == packed);

        const std::string repacked = blob->pack();
        EXPECT_LE(repacked.size(), input.size());
        EXPECT_EQ(GameSaveBlob::unpack(repacked).value().pack(), repacked);
    }
};

}  // namespace

std::unique_ptr<Target> makeSavesTarget() {
    return std::make_unique<SavesTarget>();
}

std::unique_ptr<Target> makeCloudTarget() {
    return std::make_unique<CloudTarget>();
}

}  // namespace fuzz
