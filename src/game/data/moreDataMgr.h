#pragma once

#include <array>
#include <deque>
#include <set>
#include <string>

#include "_common/Singleton.h"
#include "_common/json/JsonFwd.h"
#include "game/data/SGIBO_RECORD.h"

/// The stored games, and the positions that have been reported to the server. Read from their files once.
class moreDataMgr : public Singleton<moreDataMgr> {
public:
    enum TKIND : int { KIND_ONLINE, KIND_AI };
    /// Oldest first.
    using GiboList = std::deque<SGIBO_RECORD>;

    static constexpr int MAX_UNLOCKED_RECORDS = 50;

    moreDataMgr() { init(); }

    /// Appends a game, and drops the oldest unlocked ones beyond the limit.
    void addGameResult(TKIND kind, const SGIBO_RECORD& record, bool save);
    void addGameResultOnline(const SGIBO_RECORD& record, bool save) {
        addGameResult(KIND_ONLINE, record, save);
    }
    void addGameResultAI(const SGIBO_RECORD& record, bool save) { addGameResult(KIND_AI, record, save); }

    /// The list that belongs to the menu's tab: the online games on the online tab, else the others.
    GiboList& getGiboList() { return _giboLists[currentKind()]; }
    void saveGiboList() const { saveGibo(currentKind()); }
    /// The game of that list which the game manager's `_nGiboIdx` names; null when there is no such game.
    SGIBO_RECORD* getSelectedGibo();

    void loadGibo(TKIND kind);
    void saveGibo(TKIND kind) const;
    void clearGibo(TKIND kind) { _giboLists[kind].clear(); }
    static std::string getFullPathForGiboRecord(TKIND kind);

    /// Reports a game record to the server, once only.
    void sendErrData(const std::string& record);
    void loadSendedData();
    void saveSendedData() const;
    void clearSendedData();
    static std::string getFullPathForSendedData();

private:
    bool init();
    static TKIND currentKind();
    void writeGibo(TKIND kind, JsonWriter& writer) const;
    void writeSendedData(JsonWriter& writer) const;

    std::array<GiboList, 2> _giboLists;
    std::set<std::string> _setSended;
};
