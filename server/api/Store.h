#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "_common/storage/dbBaseClass.h"

namespace server {

struct Score {
    int rating = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
};

/// A row of the ranking: all that one player may learn about another.
struct RankedPlayer {
    std::string name;
    std::string picture;
    std::string country;
    Score score;
};

/// Both 0 for a player without a game.
struct Standing {
    int rating = 0;
    int rank = 0;
};

/// What is absent stays as it is stored.
struct PlayerUpdate {
    std::optional<std::string> platformId;
    std::optional<std::string> name;
    std::optional<std::string> picture;
    std::optional<std::string> country;
    std::optional<Score> score;
};

struct StoreError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The server's database. Every operation throws StoreError when it fails, and then changes nothing.
class Store {
public:
    /// Opens the file, creating it when it is missing.
    explicit Store(const std::filesystem::path& file);

    /// Registers the player when `uuid` is new.
    void updatePlayer(const std::string& uuid, const PlayerUpdate& update);

    /// Equal ratings share a rank.
    Standing standing(const std::string& uuid) const;

    /// Up to `count` of the players who have played, best first, after skipping `start` of them.
    std::vector<RankedPlayer> ranking(int start, int count) const;

    /// Keeps a position that a player has reported; only the newest reports stay.
    void addBoardReport(const std::string& dataVersion, const std::string& record);

    void addInstall(const std::string& app, const std::string& system, const std::string& installId);

private:
    dbBaseClass _database;
};

}  // namespace server
