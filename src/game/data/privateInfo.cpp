/*
 * Connects the game manager's fields to the profile file: the manager reads and writes the fields,
 * and this code chooses the file and the order of steps. Loading from the file and taking over a
 * text both clear first and then use the same reader. The public profile has matching calls but
 * carries no fields.
 */
#include "game/data/privateInfo.h"

#include "_common/device/PlatformManager.h"
#include "_common/storage/SaveFile.h"
#include "_common/storage/SaveFileNames.h"
#include "_common/text/StrUtil.h"
#include "game/GameManager.h"

namespace {

constexpr const char* kPrivateFile = saveFileNames::kProfile;
constexpr const char* kPublicFile = saveFileNames::kPublicProfile;

void readPrivateContent(const JsonValue& data) {
    if (data.IsObject()) gameManager().resetLoadedJsonData(data);
}

void writePrivateContent(JsonWriter& writer) {
    gameManager().writeJsonData(writer);
}

}  // namespace

void privateInfo::load() {
    clear();
    SaveFile(kPrivateFile).load(readPrivateContent, writePrivateContent);
}

void privateInfo::save() {
    SaveFile(kPrivateFile).save(writePrivateContent);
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
    // JSON without an object under "D" is accepted: the result is true, but no field is read and
    // nothing is saved.
    if (const JsonValue& data = getJsonMember(document, "D"); data.IsObject()) {
        readPrivateContent(data);
        if (saveAfter) save();
    }
    return true;
}

void publicInfo::load() {
    SaveFile(kPublicFile).loadObject([](const JsonValue&) {}, [](JsonWriter&) {});
}

void publicInfo::save() {
    SaveFile(kPublicFile).saveObject([](JsonWriter&) {});
}

bool publicInfo::resetData(const std::string& text, bool saveAfter) {
    if (text.empty()) return true;
    JsonDocument document;
    // Parsing only decides the answer; nothing is taken from the document.
    if (!parseJson(text, document)) return false;
    if (saveAfter) save();
    return true;
}
