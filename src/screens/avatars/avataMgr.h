#pragma once

#include <bitset>
#include <string>

#include "_common/Singleton.h"
#include "_common/json/JsonFwd.h"

/// Which of the avatars, numbered from 1, the player owns. Kept in "avata.info".
class avataMgr : public Singleton<avataMgr> {
public:
    static constexpr int AVATA_COUNT = 57;
    static constexpr unsigned PRICE = 3000;

    avataMgr() { init(); }

    /// False for a number that is no avatar's.
    bool isOwned(int number) const { return number >= 1 && number <= AVATA_COUNT && _owned[number - 1]; }
    /// Makes an avatar the player's and saves; false, changing nothing, when the file cannot be written.
    bool acquire(int number);

    void load();
    bool save() const;
    static std::string getFileName();

private:
    void init();
    void writeJsonData(JsonWriter& writer) const;

    std::bitset<AVATA_COUNT> _owned;
};
