/*
 * Keeps a mailbox of notices in a save file, with two lists of application ids: those whose
 * installation is awaited and those already settled. gotoAppInstall puts an id on the first list;
 * settleInstallation later moves it to the second, called from loading or from removeItemIfCase.
 * Adding or deleting a notice draws the current index anew, so a pointer from getFirstItem must
 * not be kept across such a call. Neither change reaches the file until save runs.
 */
#include "online/app/_noticeMgr.h"

#include <algorithm>
#include <utility>

#include "_common/device/PlatformManager.h"
#include "_common/media/ImageCacheManager.h"
#include "_common/media/SoundManager.h"
#include "_common/storage/SaveFile.h"
#include "_common/storage/SaveFileNames.h"
#include "_common/text/StrUtil.h"
#include "_common/time/TimeText.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "online/app/zumbraCommonSvrMgr.h"

namespace {

/// Up to here a notice's time is a number of days, not a date.
constexpr std::uint64_t kLargestDayCount = 364999;
// Positive, so that the tests for `<= 0` keep a notice that has not been shown.
constexpr double kNotCounting = 999999;
constexpr double kSecondsPerDay = 86400;
constexpr char kIdSeparator = '|';

SaveFile mailFile() {
    return SaveFile(saveFileNames::kMailbox, SaveFile::Layout::Bare);
}

// Message, picture and reward do not count: two notices that differ just in these are the same
// one.
bool promoteTheSame(const _noticeItem& a, const _noticeItem& b) {
    return a.type == b.type && a.appId == b.appId;
}

bool isInstalled(const _noticeItem& item) {
    return PlatformManager::getInstance()->isAppInstalled(item.appId);
}

// The keys must match those in writeNotice. An entry without "days" gets the 3 of a default
// notice.
_noticeItem readNotice(const JsonValue& object) {
    return {
        .type = static_cast<TNOTICETYPE>(getJsonInt32Value(object, "type")),
        .message = getJsonStringValue(object, "msg"),
        .imageUrl = getJsonStringValue(object, "url"),
        .appId = getJsonStringValue(object, "aids"),
        .reward = {getJsonInt32Value(object, "rw_type"), getJsonInt32Value(object, "rw_price")},
        .time = getJsonUint64Value(object, "time"),
        .days = getJsonInt32Value(object, "days", _noticeItem().days),
    };
}

void writeNotice(JsonWriter& writer, const _noticeItem& item) {
    const JsonObjectScope object(writer);
    putJson(writer, "type", item.type);
    putJson(writer, "msg", item.message);
    putJson(writer, "url", item.imageUrl);
    putJson(writer, "aids", item.appId);
    putJson(writer, "rw_type", item.reward.type);
    putJson(writer, "rw_price", item.reward.amount);
    putJson(writer, "time", item.time);
    putJson(writer, "days", item.days);
}

}  // namespace

bool _noticeItem::wasShown() const {
    return time > kLargestDayCount;
}

// Shown at 1,700,000,000 with 3 days, a notice ends 259,200 seconds later; at 1,700,200,000 it has
// 59,200 left.
double _noticeItem::getRemainSec() const {
    return wasShown() ? static_cast<double>(time) + days * kSecondsPerDay - __getLocalGmtTime()
                      : kNotCounting;
}

void _noticeMgr::load() {
    _vecItem.clear();
    // readJsonData draws an index just when it adds a notice, so the emptied list needs its own
    // draw.
    resetNtcAppIdx();
    bool changed = false;
    mailFile().loadObject([&](const JsonValue& root) { changed = readJsonData(root); },
                          [this](JsonWriter& writer) { writeJsonData(writer); });
    if (changed) save();
}

bool _noticeMgr::readJsonData(const JsonValue& root) {
    if (getJsonMember(root, "MB").IsNull()) return false;
    _strWaitIDs = getJsonStringValue(getJsonMember(root, "IDS"), "wait");
    _strRewardedIDs = getJsonStringValue(getJsonMember(root, "IDS"), "remove");

    bool changed = false;
    for (const JsonValue& object : getJsonElements(root, "MB")) {
        const _noticeItem item = readNotice(object);
        // Skipping an expired notice does not count as a change: it stays in the file until the
        // next save and is skipped again at each load.
        if (item.appId.empty() || item.getRemainSec() <= 0) continue;
        if (!isInstalled(item)) {
            addItem(item);
        } else if (settleInstallation(item)) {
            // Later, for the game is still being built.
            engine::runOnMainThread(_lifetime.guard(
                [item] { appCustomizeInfo::giveAppInstallReward(item, item.reward.amount); }));
            // The id has moved between the lists, and unless that is saved the next load would
            // settle it again.
            changed = true;
        }
    }
    return changed;
}

void _noticeMgr::save() const {
    mailFile().saveObject([this](JsonWriter& writer) { writeJsonData(writer); });
}

void _noticeMgr::writeJsonData(JsonWriter& writer) const {
    {
        // The inner braces close the array before "IDS" is opened beside it.
        const JsonArrayScope notices(writer, "MB");
        for (const _noticeItem& item : _vecItem) writeNotice(writer, item);
    }
    const JsonObjectScope ids(writer, "IDS");
    putJson(writer, "wait", _strWaitIDs);
    putJson(writer, "remove", _strRewardedIDs);
}

void _noticeMgr::addItem(_noticeItem item) {
    // A time of 0 becomes the number of days, which marks the notice as not yet shown.
    if (item.time == 0) item.time = static_cast<std::uint64_t>(item.days);
    if (std::ranges::none_of(_vecItem, [&](const _noticeItem& held) { return promoteTheSame(held, item); })) {
        _vecItem.push_back(std::move(item));
    }
    resetNtcAppIdx();
}

void _noticeMgr::deleteAt(int index) {
    if (index < 0 || index >= std::ssize(_vecItem)) return;
    // Taken out before the erase, because type and picture address are still needed after it.
    const _noticeItem item = std::move(_vecItem[index]);
    _vecItem.erase(_vecItem.begin() + index);
    if (item.type == NOTICE_APP_INSTALL && !item.imageUrl.empty()) {
        ImageCacheManager::getInstance()->removeLocalCacheFileFromUrl(item.imageUrl);
    }
    SoundManager::getInstance()->playDefaultDelete();
    resetNtcAppIdx();
}

const _noticeItem* _noticeMgr::getFirstItem() {
    if (_vecItem.empty()) return nullptr;
    _noticeItem& current = _vecItem[_nCurIdx];
    // A notice already shown keeps its first time, so looking at it again does not prolong it.
    const auto started = current.wasShown() ? current.time : static_cast<std::uint64_t>(__getLocalGmtTime());

    bool changed = false;
    for (_noticeItem& item : _vecItem) {
        // The others go back to their number of days. If A was shown and a new draw makes B
        // current, A's time becomes 3 again and its countdown starts afresh when it is next shown.
        const std::uint64_t time = &item == &current ? started : static_cast<std::uint64_t>(item.days);
        // Uses |= because || would skip the exchange after the first change. Calling again with
        // nothing changed writes no file.
        changed |= std::exchange(item.time, time) != time;
    }
    if (changed) save();
    return &current;
}

void _noticeMgr::gotoAppInstall() {
    if (_vecItem.empty()) return;
    const std::string& appId = _vecItem[_nCurIdx].appId;
    addAppIDs(_strWaitIDs, appId);
    // Saved before the store opens, so the wait survives if the application is closed meanwhile.
    save();
    PlatformManager::getInstance()->runAppStore(appId);
}

void _noticeMgr::removeItemIfCase(bool saveAfter) {
    // A call made while another is running returns at once, as it would delete under the outer
    // loop's index.
    if (std::exchange(_bRemoving, true)) return;
    const std::size_t countBefore = _vecItem.size();
    // Runs backwards, so that erasing an entry does not shift those still to be visited.
    for (int index = static_cast<int>(countBefore) - 1; index >= 0; --index) {
        const _noticeItem item = _vecItem[index];
        const bool installed = isInstalled(item);
        if (installed || item.getRemainSec() <= 0) deleteAt(index);
        if (installed && settleInstallation(item))
            appCustomizeInfo::giveAppInstallReward(item, item.reward.amount);
    }
    // A settled id belongs to an installed, hence deleted, notice, so the changed count covers the
    // id lists too.
    if (saveAfter && _vecItem.size() != countBefore) save();
    _bRemoving = false;
}

bool _noticeMgr::settleInstallation(const _noticeItem& item) {
    // Once moved, an id is no longer awaited, so a second notice for the same application brings
    // no second reward. Saving is left to the callers.
    if (!hasAppIDs(_strWaitIDs, item.appId)) return false;
    removeAppIDs(_strWaitIDs, item.appId);
    addAppIDs(_strRewardedIDs, item.appId);
    zumbraCommonSvrMgr::getInstance()->sendAppInstall(item.appId);
    return true;
}

void _noticeMgr::updateURL(_noticeItem& item) const {
    if (!item.imageUrl.empty()) return;
    // A held notice for the same application may already have the picture, which spares asking the
    // platform.
    const auto twin = std::ranges::find_if(_vecItem, [&](const _noticeItem& held) {
        return promoteTheSame(held, item) && !held.imageUrl.empty();
    });
    item.imageUrl =
        twin != _vecItem.end() ? twin->imageUrl : PlatformManager::getInstance()->getAppIconUrl(item.appId);
}

void _noticeMgr::resetNtcAppIdx() {
    _nCurIdx = engine::Random::below(static_cast<int>(_vecItem.size()));
}

bool _noticeMgr::hasAppIDs(const std::string& list, const std::string& id) {
    // Compares whole ids: "12" is not found in "112|3", as a plain text search would have it.
    return std::ranges::count(StrUtil::componentsSeparatedByString(list, kIdSeparator), id) > 0;
}

void _noticeMgr::addAppIDs(std::string& list, const std::string& id) {
    if (hasAppIDs(list, id)) return;
    if (!list.empty()) list += kIdSeparator;
    list += id;
}

void _noticeMgr::removeAppIDs(std::string& list, const std::string& id) {
    // Empties the list and rebuilds it from what remains: "a|b|c" without "b" becomes "a|c".
    for (const std::string& held :
         StrUtil::componentsSeparatedByString(std::exchange(list, {}), kIdSeparator)) {
        if (held != id && !held.empty()) addAppIDs(list, held);
    }
}
