/*
 * Gives the book its SQL and keeps a lossy set of key hashes in memory. `insertKeySet` and
 * `hasKey` share that set under the mutex; it is empty until the first insertion and again after
 * `releaseStatements`.
 */
#include "board_ai/books/kivoNewDB.h"

#include <string_view>

namespace {

constexpr std::size_t KEY_SET_SIZE = 1 << 18;

std::size_t hashOf(const boardHashData& key) {
    return std::hash<std::string_view>()(
        {reinterpret_cast<const char*>(key.data.data()), key.bytes().size()});
}

}  // namespace

const PositionBook::Schema kivoNewDB::SCHEMA{
    .fileName = "kivo.bin",
    .createTable = "CREATE TABLE IF NOT EXISTS KIVO ( hash       blob, wl         blob ) ",
    .createIndex = "CREATE UNIQUE INDEX KIVO_UIDX2 ON KIVO (hash)",
    .count = "select count(*) from KIVO",
    .select = "select wl from KIVO where hash = ?",
    .update = "update KIVO set wl = ? where hash = ?",
    .insert = "insert into KIVO(wl, hash) values (?, ?)",
    .remove = "delete from KIVO where hash = ?",
};

kivoNewDB::kivoNewDB() : PositionBook(SCHEMA) {}

void kivoNewDB::insertKeySet(const boardHashData& key) {
    const std::scoped_lock lock(_mutex);
    _keyHashes.resize(KEY_SET_SIZE);
    const std::size_t hash = hashOf(key);
    // One hash fits a slot, so a later key displaces an earlier one: hashes 5 and 262,149 both use
    // slot 5.
    _keyHashes[hash % KEY_SET_SIZE] = hash;
}

bool kivoNewDB::hasKey(const boardHashData& key) {
    const std::scoped_lock lock(_mutex);
    const std::size_t hash = hashOf(key);
    // The emptiness test comes first, because an empty vector has no slot to read.
    return !_keyHashes.empty() && _keyHashes[hash % KEY_SET_SIZE] == hash;
}

void kivoNewDB::releaseStatements() {
    PositionBook::releaseStatements();
    _keyHashes.clear();
}
