#include "game/data/privateInfo.h"

#include "_common/device/PlatformManager.h"
#include "_common/storage/SaveFile.h"
#include "_common/text/StrUtil.h"
#include "game/GameManager.h"

namespace {

constexpr const char* kPrivateFile = "privateinfo.dat";
constexpr const char* kPublicFile = "publicinfo.dat";

}  // namespace

void privateInfo::load() {
    resetData(SaveFile(kPrivateFile).loadText(), false);
}

void privateInfo::save() {
    SaveFile(kPrivateFile).save([](JsonWriter& writer) { gameManager().writeJsonData(writer); });
}

void privateInfo::clear() {
    gameManager().MyOnlineGameData.country =
        StrUtil::ToLower(PlatformManager::getInstance()->getDeviceCountryCode());
}

bool privateInfo::resetData(const std::string& text, bool saveAfter) {
    clear();
    if (text.empty()) return true;
    JsonDocument document;
    if (!parseJson(text, document)) return false;
    if (const JsonValue& data = getJsonMember(document, "D"); data.IsObject()) {
        gameManager().resetLoadedJsonData(data);
        if (saveAfter) save();
    }
    return true;
}

void publicInfo::load() {
    resetData(SaveFile(kPublicFile).loadText(), false);
}

void publicInfo::save() {
    SaveFile(kPublicFile).saveObject([](JsonWriter&) {});
}

bool publicInfo::resetData(const std::string& text, bool saveAfter) {
    if (text.empty()) return true;
    JsonDocument document;
    if (!parseJson(text, document)) return false;
    if (saveAfter) save();
    return true;
}
