#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "_common/Singleton.h"
#include "_common/json/JsonFwd.h"
#include "engine/core/Lifetime.h"

enum TNOTICETYPE : int { NOTICE_PLAIN, NOTICE_APP_INSTALL };

struct _noticeReward {
    int type = 0;
    int amount = 0;
};

/// A notice that advertises another application, and rewards its installation.
struct _noticeItem {
    TNOTICETYPE type = NOTICE_PLAIN;
    std::string message;
    std::string imageUrl;
    std::string appId;
    _noticeReward reward;
    /// When it was first shown, in seconds since 1970; until then, its `days`.
    std::uint64_t time = 0;
    /// How long it stays once it has been shown.
    int days = 3;

    bool wasShown() const;
    /// 999999 until it has been shown.
    double getRemainSec() const;
};

/// The mailbox of such notices, kept in "mailinfo.dat". One of them, picked at random, is the current one.
class _noticeMgr : public Singleton<_noticeMgr> {
public:
    _noticeMgr() { load(); }

    void load();
    void save() const;

    /// Adds a notice unless one of its type for its application is there.
    void addItem(_noticeItem item);
    /// Does nothing for an index without a notice.
    void deleteAt(int index);
    /// The current notice, whose days begin to count; null when the mailbox is empty.
    const _noticeItem* getFirstItem();
    /// Opens the store page of the current notice's application, and waits for its installation.
    void gotoAppInstall();
    /// Deletes the notices that have expired or whose application is installed, rewarding those waited for.
    void removeItemIfCase(bool saveAfter);
    /// Finds a picture for a notice that has none. May wait for the network.
    void updateURL(_noticeItem& item) const;
    void resetNtcAppIdx();

    const std::vector<_noticeItem>& getItems() const { return _vecItem; }

    // On lists of application ids joined by "|".
    static bool hasAppIDs(const std::string& list, const std::string& id);
    static void addAppIDs(std::string& list, const std::string& id);
    static void removeAppIDs(std::string& list, const std::string& id);

private:
    /// Answers whether the file must be rewritten.
    bool readJsonData(const JsonValue& root);
    void writeJsonData(JsonWriter& writer) const;
    /// Reports the installation if it was waited for, and answers whether it was.
    bool settleInstallation(const _noticeItem& item);

    std::vector<_noticeItem> _vecItem;
    std::string _strWaitIDs;
    std::string _strRewardedIDs;
    int _nCurIdx = 0;
    bool _bRemoving = false;
    engine::Lifetime _lifetime;
};
