/*
 * Stores numbered quiz positions, with one table for each quiz type. SQL cannot bind a table name,
 * so the text of a statement is first built around `getTableName` and then run, with the values of
 * an insertion bound separately. Lookups and insertions lock the mutex and call `ensureOpen`
 * before they query.
 */
#include "board_ai/books/kivoQuizDB.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The arguments pass through C varargs, so their types must match the format exactly: `const
// char*` for %s, `int` for %d. Text beyond 159 characters is cut off.
template <class... Arguments>
std::string formatSql(const char* format, Arguments... arguments) {
    char text[160];
    std::snprintf(text, sizeof text, format, arguments...);
    return text;
}

}  // namespace

const char* kivoQuizDB::getTableName(int type) {
    switch (type) {
        case QUIZ_VCT: return "QUIZ_VCT";
        case QUIZ_VCF: return "QUIZ_VCF";
        case QUIZ_IVC: return "QUIZ_IVC";
        default: return "";
    }
}

// max() gives a row even for an empty table, so this tests that the tables exist, not that they
// hold quizzes.
bool kivoQuizDB::holdsTables(const dbBaseClass& database) const {
    return std::ranges::all_of(std::array{QUIZ_VCT, QUIZ_VCF, QUIZ_IVC}, [&](int type) {
        return database.query(formatSql("select max(no) from %s", getTableName(type)).c_str()).next();
    });
}

// A busy file also reads as 0 here; a caller that must tell the two apart needs `findQuizMaxNo`.
int kivoQuizDB::getQuizMaxNo(int type) {
    return findQuizMaxNo(type).value_or(0);
}

std::optional<int> kivoQuizDB::findQuizMaxNo(int type) {
    const std::scoped_lock lock(_mutex);
    ensureOpen();
    dbStatement row = query(formatSql("select max(no) from %s", getTableName(type)).c_str());
    if (row.next()) return row.integer(0);
    if (wasBusy()) return std::nullopt;
    return 0;
}

bool kivoQuizDB::getQuizData(int type, SQUIZ_DATA& data) {
    const std::scoped_lock lock(_mutex);
    ensureOpen();
    // Cleared before the lookup, so that a reused `data` does not keep the position of another
    // quiz when no row is found.
    data.hash = {};
    dbStatement row = query(
        formatSql("select dcnt, step, hash from %s where no = %d", getTableName(type), data.no).c_str());
    if (!row.next()) return false;
    data.dcnt = row.integer(0);
    data.step = row.integer(1);
    return data.hash.assign(row.blob(2)) && data.step > 0;
}

bool kivoQuizDB::getInvincibleData(int no, boardHashData& hash) {
    const std::scoped_lock lock(_mutex);
    ensureOpen();
    hash = {};
    dbStatement row =
        query(formatSql("select hash from %s where no = %d", getTableName(QUIZ_IVC), no).c_str());
    return row.next() && hash.assign(row.blob(0));
}

bool kivoQuizDB::insertQuizData(int type, const SQUIZ_DATA& data) {
    const std::scoped_lock lock(_mutex);
    ensureOpen();
    const std::string sql =
        formatSql("insert into %s(no, dcnt, step, hash) values (?, ?, ?, ?)", getTableName(type));
    // A repeated position is turned down by the unique index on `hash`, not by a check here.
    return query(sql.c_str(), data.no, data.dcnt, data.step, data.hash.bytes()).run();
}

bool kivoQuizDB::prepareTables() {
    constexpr const char* CREATE_TABLE =
        "CREATE TABLE IF NOT EXISTS %s ( no         int, dcnt       int, step       int, hash       blob ) ";
    // Types are counted from 0 here but listed by name in `holdsTables`, so a new type has to be
    // added there and in `getTableName` too.
    for (int type = 0; type < QUIZ_TYPE_COUNT; ++type) {
        const char* table = getTableName(type);
        if (!execute(formatSql(CREATE_TABLE, table).c_str())) return false;
        // These fail when the indexes are there already.
        execute(formatSql("CREATE UNIQUE INDEX %s_UIDX2 ON %s (hash)", table, table).c_str());
        execute(formatSql("CREATE INDEX %s_IDX3 ON %s (dcnt, step)", table, table).c_str());
    }
    return true;
}
