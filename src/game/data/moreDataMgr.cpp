/*
 * Keeps two lists of finished games, online and against the computer, and the set of positions
 * already reported to the server. The constructor loads all three; after that the copies in memory
 * lead, and a save writes out a whole list or set. addGameResult() trims its list on every call,
 * also while loading, and sendErrData() consults the set before it sends. Which list the menu
 * works on follows from the game manager's current tab.
 */
#include "game/data/moreDataMgr.h"

#include <algorithm>

#include "_common/storage/PathManager.h"
#include "_common/storage/SaveFile.h"
#include "_common/storage/SaveFileNames.h"
#include "_common/text/PlayerName.h"
#include "game/GameManager.h"
#include "online/api/commonSvrMgr.h"
#include "screens/menu/mainTabButton.h"

using namespace GAMERESULT;

namespace {

// Brings values from the file into range: a level of -7 becomes ONLINE_LEVEL, and a result outside
// the enum counts as cancelled. The test before the cast relies on TRESULT_CANCEL being the lowest
// result and TRESULT_LOSE the highest.
SGIBO_RECORD readRecord(const JsonValue& object) {
    const int result = getJsonInt32Value(object, "ort");
    return {
        .mb = getJsonBool2Value(object, "mb", true),
        .ail = std::clamp(getJsonInt32Value(object, "ail", SGIBO_RECORD::ONLINE_LEVEL),
                          SGIBO_RECORD::ONLINE_LEVEL, AI_LEVEL_COUNT - 1),
        .oau = getJsonStringValue(object, "oau"),
        .on = cutName(getJsonStringValue(object, "on")),
        .or_ = getJsonInt32Value(object, "or"),
        .occ = getJsonStringValue(object, "occ"),
        .mr = getJsonInt32Value(object, "mr"),
        .ort = result >= TRESULT_CANCEL && result <= TRESULT_LOSE ? static_cast<TRESULT>(result)
                                                                  : TRESULT_CANCEL,
        .od = getJsonStringValue(object, "od"),
        .lk = getJsonBool2Value(object, "lk"),
    };
}

/// Locked records are kept however many there are, and reported positions until the books change.
constexpr std::size_t kRecordsLimit = std::size_t{16} << 20;

SaveFile recordFile(moreDataMgr::TKIND kind) {
    return SaveFile(moreDataMgr::getFullPathForGiboRecord(kind), SaveFile::Layout::Wrapped, kRecordsLimit);
}

SaveFile reportsFile() {
    return SaveFile(moreDataMgr::getFullPathForSendedData(), SaveFile::Layout::Wrapped, kRecordsLimit);
}

// The keys must match those in readRecord(); a field written under another name would come back as
// its default.
void writeRecord(JsonWriter& writer, const SGIBO_RECORD& record) {
    const JsonObjectScope object(writer);
    putJsonFlag(writer, "mb", record.mb);
    putJson(writer, "ail", record.ail);
    putJson(writer, "oau", record.oau);
    putJson(writer, "on", record.on);
    putJson(writer, "or", record.or_);
    putJson(writer, "occ", record.occ);
    putJson(writer, "mr", record.mr);
    putJson(writer, "ort", record.ort);
    putJson(writer, "od", record.od);
    putJsonFlag(writer, "lk", record.lk);
}

}  // namespace

bool moreDataMgr::init() {
    loadGibo(KIND_ONLINE);
    loadGibo(KIND_AI);
    loadSendedData();
    return true;
}

moreDataMgr::TKIND moreDataMgr::currentKind() {
    return gameManager().MainTabIdx == mainTabButton::TAB_ONLINE ? KIND_ONLINE : KIND_AI;
}

// The pointer leads into the list itself, so a change made through it is stored by the next
// saveGiboList(). Do not keep it across addGameResult(), loadGibo() or clearGibo(), which can
// erase records.
SGIBO_RECORD* moreDataMgr::getSelectedGibo() {
    GiboList& list = getGiboList();
    const int index = gameManager()._nGiboIdx;
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

void moreDataMgr::addGameResult(TKIND kind, const SGIBO_RECORD& record, bool save) {
    GiboList& list = _giboLists[kind];
    list.push_back(record);
    // Only unlocked records count. With 50 unlocked and 5 locked ones, one more unlocked game
    // makes 51, and the unlocked record nearest the front goes, even if locked ones lie before it.
    // The search cannot fail, as the count has just found some.
    while (std::ranges::count(list, false, &SGIBO_RECORD::lk) > MAX_UNLOCKED_RECORDS) {
        list.erase(std::ranges::find(list, false, &SGIBO_RECORD::lk));
    }
    if (save) saveGibo(kind);
}

void moreDataMgr::loadGibo(TKIND kind) {
    // Without this a second load would append the same games again.
    clearGibo(kind);
    recordFile(kind).loadObject(
        [&](const JsonValue& data) {
            for (const JsonValue& object : getJsonElements(data, "records")) {
                // Saving is off here, since it would write the file anew for each record while the
                // list is only partly read.
                addGameResult(kind, readRecord(object), false);
            }
        },
        [&](JsonWriter& writer) { writeGibo(kind, writer); });
}

void moreDataMgr::saveGibo(TKIND kind) const {
    recordFile(kind).saveObject([&](JsonWriter& writer) { writeGibo(kind, writer); });
}

void moreDataMgr::writeGibo(TKIND kind, JsonWriter& writer) const {
    const JsonArrayScope records(writer, "records");
    for (const SGIBO_RECORD& record : _giboLists[kind]) writeRecord(writer, record);
}

// A new TKIND needs its own case here, or it falls to the default name, and a place in _giboLists,
// which is indexed by kind.
std::string moreDataMgr::getFullPathForGiboRecord(TKIND kind) {
    const std::string folder = PathManager::getInstance()->getConfigPath();
    switch (kind) {
        case KIND_ONLINE: return folder + saveFileNames::kOnlineRecords;
        case KIND_AI: return folder + saveFileNames::kComputerRecords;
        default: return folder + "record.dat";
    }
}

void moreDataMgr::sendErrData(const std::string& record) {
    // A record already in the set is neither saved nor sent again. The set is stored before the
    // request goes out, so a position counts as reported whatever becomes of the request, until
    // clearSendedData().
    if (!_setSended.insert(record).second) return;
    saveSendedData();
    commonSvrMgr::getInstance()->sendErrorGibo(record);
}

void moreDataMgr::loadSendedData() {
    _setSended.clear();
    reportsFile().load(
        [this](const JsonValue& data) {
            for (const JsonValue& object : getJsonElements(data))
                _setSended.insert(getJsonStringValue(object, "bd"));
        },
        [this](JsonWriter& writer) { writeSendedData(writer); });
    // An empty entry is no position, and would otherwise be written back with every save.
    _setSended.erase("");
}

void moreDataMgr::saveSendedData() const {
    reportsFile().save([this](JsonWriter& writer) { writeSendedData(writer); });
}

// The top level is an array of objects with a "bd" member, whereas writeGibo() fills a member of
// an object. That is why reports use load() and save(), and the records loadObject() and
// saveObject().
void moreDataMgr::writeSendedData(JsonWriter& writer) const {
    const JsonArrayScope reports(writer);
    for (const std::string& record : _setSended) {
        const JsonObjectScope object(writer);
        putJson(writer, "bd", record);
    }
}

// The file goes too, so the positions stay forgotten after a restart and can be reported anew.
void moreDataMgr::clearSendedData() {
    _setSended.clear();
    reportsFile().remove();
}

std::string moreDataMgr::getFullPathForSendedData() {
    return PathManager::getInstance()->getConfigPath() + saveFileNames::kReportedPositions;
}
