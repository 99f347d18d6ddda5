#include "game/startup/GameData.h"

#include <algorithm>
#include <array>

#include "_common/storage/PathManager.h"
#include "_common/text/StrUtil.h"
#include "board_ai/books/kivoBestDB.h"
#include "board_ai/books/kivoNewDB.h"
#include "board_ai/books/kivoQuizDB.h"
#include "engine/core/Files.h"
#include "engine/core/ZipArchive.h"
#include "game/GameManager.h"
#include "game/data/moreDataMgr.h"

namespace {

constexpr const char* kArchive = "data/data.zip";
constexpr const char* kExpectedVersion = "1.3";
constexpr const char* kVersionFile = "version";
/// In the order of installation. The version comes last, for it vouches for the others.
constexpr std::array kFiles{"kivo.bin", "kivo_b.bin", "quiz.bin", kVersionFile};

std::string dataFolder() {
    return PathManager::getInstance()->getDocumentPath("data/");
}

std::string installedVersion() {
    return engine::files::read(dataFolder() + kVersionFile).value_or("");
}

void unpack() {
    const engine::ZipArchive archive(kArchive);
    for (const char* name : kFiles) {
        const std::optional<std::string> bytes = archive.read(name);
        if (!bytes || !engine::files::write(dataFolder() + name, *bytes)) return;
    }
}

}  // namespace

bool GameData::isCurrent() {
    const auto isInstalled = [](const char* name) { return PathManager::isExist(dataFolder() + name); };
    return std::ranges::all_of(kFiles, isInstalled) && StrUtil::Trim(installedVersion()) == kExpectedVersion;
}

void GameData::installIfNeeded() {
    if (isCurrent()) return;
    moreDataMgr::getInstance()->clearSendedData();
    engine::files::remove(dataFolder() + kVersionFile);
    PathManager::removeFolder(dataFolder());
    unpack();

    // Those that were open would go on reading the deleted files.
    kivoNewDB::getInstance()->init();
    kivoBestDB::getInstance()->init();
    kivoQuizDB::getInstance()->init();
    gameManager().readQuizMaxNo();
}

void GameData::readVersion() {
    if (std::string version = installedVersion(); !version.empty()) {
        gameManager()._strDataVersion = std::move(version);
    }
}
