// Cloud saves.

#include <algorithm>

#include "_common/crypto/Cipher.h"
#include "_common/storage/PathManager.h"
#include "_common/text/StrUtil.h"
#include "_common/time/TimeText.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "online/services/GameCenterManager.h"
#include "online/services/GameSaveBlob.h"
#include "online/services/googlePlayEngine.h"

namespace {

using ChosenSnapshot = std::optional<services::Snapshot>;

// Fetching writes to this path and loading reads from it, so both must build it here. The name
// becomes part of the path as it is; both callers check it with `isPlainFileName` first.
std::string downloadPath(const std::string& saveName) {
    return PathManager::getInstance()->getCachePath("gamesave/") + saveName + ".save";
}

/// None when one of them cannot be read: a save that lacks a file must not replace a whole one.
std::vector<GameSaveBlob::File> readFiles(const std::vector<std::string>& paths, bool decipher) {
    // An empty result stands for both no paths and an unreadable file, and `saveGameData` treats
    // the two alike.
    std::vector<GameSaveBlob::File> files;
    for (const std::string& path : paths) {
        const auto stored = engine::files::read(path);
        if (!stored) return {};
        // Only the part after the last slash is kept: "a/b.dat" gives "b.dat". Without a slash,
        // `rfind` returns npos, adding 1 wraps to 0, and the whole path is the name.
        files.push_back({path.substr(path.rfind('/') + 1),
                         decipher ? AESDecryptWithDevice(StrUtil::TrimRight(*stored)) : *stored});
    }
    return files;
}

}  // namespace

void GameCenterManager::saveGameData(const std::string& saveName, std::uint32_t value32,
                                     std::uint64_t value64, const std::vector<std::string>& paths,
                                     const std::string& key, SaveCallback done) {
    // Here the key only decides whether the files are deciphered; its value is first used when
    // `loadGameData` enciphers them again.
    const GameSaveBlob blob{{value32, value64}, readFiles(paths, !key.empty())};
    // The info is copied out of the blob because this callback can outlive it. It is recorded only
    // after a successful commit, so a failed save leaves the earlier figures standing.
    const auto finish = [this, saveName, info = blob.info, done = std::move(done)](bool ok) {
        if (ok) _mapSaveInfo[saveName] = info;
        if (done) done(saveName, ok);
    };
    if (blob.files.empty()) return finish(false);
    _pEngine->commitSnapshot({saveName, std::to_string(value32), blob.pack()}, finish);
}

void GameCenterManager::fetchSaveGameData(SaveInfoCallback report) {
    _pEngine->fetchSnapshots([this, report = std::move(report)](const services::Snapshot& snapshot) {
        // Unpacked before anything is stored, so a damaged snapshot cannot replace a good
        // download. One that fails a step here is skipped without a report, and the info is
        // recorded only once the file is written.
        const auto blob = GameSaveBlob::unpack(snapshot.bytes);
        if (!blob || !isPlainFileName(snapshot.name)) return;
        if (!engine::files::write(downloadPath(snapshot.name), snapshot.bytes)) return;
        _mapSaveInfo[snapshot.name] = blob->info;
        if (report) report(snapshot.name, blob->info);
    });
}

bool GameCenterManager::loadGameData(const std::string& saveName, const std::string& folder,
                                     const std::string& key) {
    if (!isPlainFileName(saveName) || folder.empty()) return false;
    // A missing download is read as empty bytes, which are too short for the header, so it fails
    // in the same way as a damaged one.
    const auto blob = GameSaveBlob::unpack(engine::files::read(downloadPath(saveName)).value_or(""));
    if (!blob) return false;
    const std::string prefix = folder.ends_with('/') ? folder : folder + '/';
    // The whole blob has been unpacked by now, so damage is found before the first write. Writing
    // stops at the first file that fails, and those before it stay written. A save with no files
    // answers true.
    return std::ranges::all_of(blob->files, [&](const GameSaveBlob::File& file) {
        return engine::files::write(prefix + file.name, key.empty() ? file.data : AESEncrypt(file.data, key));
    });
}

GameSaveInfo GameCenterManager::getSaveGameInfo(const std::string& saveName) const {
    const auto found = _mapSaveInfo.find(saveName);
    return found == _mapSaveInfo.end() ? GameSaveInfo() : found->second;
}

void GameCenterManager::saveGameDataSimple(const std::string&, const std::string& path,
                                           const std::string& description, Completion done) {
    // The commit's own result is ignored: the caller hears false whether or not the save went
    // through.
    const auto finish = [done = std::move(done)](bool) {
        if (done) done(false);
    };
    _pEngine->chooseSnapshot(true, [this, path, description, finish](const ChosenSnapshot& slot) {
        // Read once the player has chosen, so the save holds the file as it is then, not as it was
        // at the call.
        const auto bytes = engine::files::read(path);
        if (!slot || !bytes) return finish(false);
        // A slot that has no name yet is named after the current time in seconds.
        const std::string name =
            slot->name.empty() ? std::to_string(static_cast<std::int64_t>(__getCurrentSecs())) : slot->name;
        _pEngine->commitSnapshot({name, description, *bytes}, finish);
    });
}

void GameCenterManager::loadGameDataSimple(const std::string& path, Completion done) {
    _pEngine->chooseSnapshot(false, [path, done = std::move(done)](const ChosenSnapshot& slot) {
        // Without a chosen slot nothing is written, and the file at the path stays as it was.
        const bool loaded = slot && engine::files::write(path, slot->bytes);
        if (done) done(loaded);
    });
}

void GameCenterManager::checkSavedGameData(std::function<void(bool, long)> done) {
    // Nothing is looked up; the answer is always that no save was found.
    if (done) engine::runOnMainThread(_lifetime.guard([done = std::move(done)] { done(false, 0); }));
}
