/*
 * Keeps one ownership bit per avatar and mirrors the bits in a save file of named flags. Avatar
 * numbers start at 1, while bits and flag names start at 0, so avatar 5 is bit 4 and "flag_04".
 * The free avatars are set first and the file is read over them.
 */
#include "screens/avatars/avataMgr.h"

#include "_common/storage/PathManager.h"
#include "_common/storage/SaveFile.h"
#include "_common/storage/SaveFileNames.h"
#include "_common/text/StrUtil.h"

namespace {

// The three lowest bits, which are avatars 1 to 3.
constexpr unsigned kFreeAvatars = 0b111;

std::string flagKey(int index) {
    return FORMAT_STR64("flag_%02d", index);
}

}  // namespace

void avataMgr::init() {
    _owned = kFreeAvatars;
    load();
}

// The number must be from 1 to `AVATA_COUNT`; `std::bitset::set` throws for a position outside the
// set. The earlier bits are restored if saving fails, so memory does not claim an avatar the file
// lacks.
bool avataMgr::acquire(int number) {
    const auto before = _owned;
    _owned.set(number - 1);
    if (save()) return true;
    _owned = before;
    return false;
}

void avataMgr::load() {
    SaveFile(getFileName())
        .loadObject(
            [this](const JsonValue& data) {
                for (int index = 0; index < AVATA_COUNT; ++index) {
                    const std::string key = flagKey(index);
                    // The inner call supplies the default of the outer one, and its own default is
                    // the bit's present value. That is why `init` sets the free avatars before
                    // loading.
                    _owned[index] = getJsonBoolValue(data, key.c_str(),
                                                     getJsonBool2Value(data, key.c_str(), _owned[index]));
                }
            },
            [this](JsonWriter& writer) { writeJsonData(writer); });
}

bool avataMgr::save() const {
    return SaveFile(getFileName()).saveObject([this](JsonWriter& writer) { writeJsonData(writer); });
}

void avataMgr::writeJsonData(JsonWriter& writer) const {
    for (int index = 0; index < AVATA_COUNT; ++index) putJsonFlag(writer, flagKey(index), _owned[index]);
}

std::string avataMgr::getFileName() {
    return PathManager::getInstance()->getConfigPath() + saveFileNames::kAvatars;
}
