/*
 * Keeps players, reported positions and installs in one SQLite file. Writes that take several
 * statements run in a transaction, and each result passes through require(), so a failure leaves
 * by exception before the commit. Reads of the ranking go through the view `ranked`, which holds
 * the players with at least one game.
 */
#include "server/api/Store.h"

namespace server {
namespace {

// Counted in row ids, see addBoardReport().
constexpr int kBoardReportsKept = 10000;

// With a write-ahead log a commit does not wait for the disk, so it never holds up a relayed move.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS player (
        id          INTEGER PRIMARY KEY,
        uuid        TEXT NOT NULL UNIQUE,
        platform_id TEXT NOT NULL DEFAULT '',
        name        TEXT NOT NULL DEFAULT '',
        picture     TEXT NOT NULL DEFAULT '',
        country     TEXT NOT NULL DEFAULT 'xx',
        rating      INTEGER NOT NULL DEFAULT 0,
        wins        INTEGER NOT NULL DEFAULT 0,
        losses      INTEGER NOT NULL DEFAULT 0,
        draws       INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX IF NOT EXISTS player_by_rating ON player (rating DESC, id) WHERE wins + losses + draws > 0;
    CREATE VIEW IF NOT EXISTS ranked AS SELECT * FROM player WHERE wins + losses + draws > 0;
    CREATE TABLE IF NOT EXISTS board_report (
        id           INTEGER PRIMARY KEY,
        data_version TEXT NOT NULL,
        record       TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS install (
        app        TEXT NOT NULL,
        system     TEXT NOT NULL,
        install_id TEXT NOT NULL,
        PRIMARY KEY (app, install_id));
)";

void require(bool succeeded) {
    if (!succeeded) throw StoreError("the database failed");
}

}  // namespace

Store::Store(const std::filesystem::path& file) {
    // The schema runs at every start; its IF NOT EXISTS clauses leave existing tables and their
    // rows alone.
    if (!_database.open(file.c_str()) || !_database.execute(kSchema)) {
        throw StoreError("cannot use the database " + file.string());
    }
}

void Store::updatePlayer(const std::string& uuid, const PlayerUpdate& update) {
    // Binds `uuid` after the other values, so it must be the last placeholder of every statement
    // passed in.
    const auto run = [&](const char* sql, const auto&... values) {
        require(_database.query(sql, values..., uuid).run());
    };
    // One transaction for all the statements, so a failure halfway cannot leave a new name beside
    // an old score.
    dbTransaction transaction(_database);
    require(static_cast<bool>(transaction));
    // Does nothing for a known UUID. Either way the row exists afterwards, which the updates below
    // rely on.
    run("INSERT OR IGNORE INTO player (uuid) VALUES (?)");
    if (update.platformId) run("UPDATE player SET platform_id = ? WHERE uuid = ?", *update.platformId);
    if (update.name) run("UPDATE player SET name = ? WHERE uuid = ?", *update.name);
    if (update.picture) run("UPDATE player SET picture = ? WHERE uuid = ?", *update.picture);
    if (update.country) run("UPDATE player SET country = ? WHERE uuid = ?", *update.country);
    if (const auto& score = update.score) {
        run("UPDATE player SET rating = ?, wins = ?, losses = ?, draws = ? WHERE uuid = ?", score->rating,
            score->wins, score->losses, score->draws);
    }
    require(transaction.commit());
}

// The rank is one more than the number of players with a strictly higher rating: 1500, 1500 and
// 1400 give ranks 1, 1 and 3.
Standing Store::standing(const std::string& uuid) const {
    auto row = _database.query(
        "SELECT rating, 1 + (SELECT COUNT(*) FROM ranked WHERE rating > own.rating) "
        "FROM ranked AS own WHERE uuid = ?",
        uuid);
    if (row.next()) return {.rating = row.integer(0), .rank = row.integer(1)};
    // No row can mean a failed query or a player who is unknown or has no game; only the latter
    // gets the zeros.
    require(!row.failed());
    return {};
}

// The id settles the order among equal ratings. Without it, tied players could change places
// between two queries and show up on two pages or on none.
std::vector<RankedPlayer> Store::ranking(int start, int count) const {
    auto rows = _database.query(
        "SELECT name, picture, country, rating, wins, losses, draws FROM ranked "
        "ORDER BY rating DESC, id LIMIT ? OFFSET ?",
        count, start);
    std::vector<RankedPlayer> players;
    while (rows.next()) {
        const Score score{rows.integer(3), rows.integer(4), rows.integer(5), rows.integer(6)};
        players.push_back({rows.text(0), rows.text(1), rows.text(2), score});
    }
    // The loop ends in the same way after the last row and after an error, so a cut-off list must
    // be told apart here.
    require(!rows.failed());
    return players;
}

void Store::addBoardReport(const std::string& dataVersion, const std::string& record) {
    dbTransaction transaction(_database);
    // The chain stops at the first failure, so the commit is reached only when both statements
    // have run. The deletion counts back from the row just inserted: id 10001 removes ids up to 1
    // and leaves 10000.
    require(transaction &&
            _database.query("INSERT INTO board_report VALUES (NULL, ?, ?)", dataVersion, record).run() &&
            _database.query("DELETE FROM board_report WHERE id <= last_insert_rowid() - ?", kBoardReportsKept)
                .run() &&
            transaction.commit());
}

void Store::addInstall(const std::string& app, const std::string& system, const std::string& installId) {
    // The key is app and install id, so a repeated report is ignored and the system first stored
    // stays.
    require(_database.query("INSERT OR IGNORE INTO install VALUES (?, ?, ?)", app, system, installId).run());
}

}  // namespace server
