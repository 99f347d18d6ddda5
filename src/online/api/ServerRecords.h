#pragma once

#include <string>

/// A running online game, as the watch list has it.
struct SONLINE_GAME {
    int roomNo = 0;
    std::string user1Id;
    int user1Rating = 0;
    std::string user1Country;
    std::string user1Name;
    std::string user2Id;
    int user2Rating = 0;
    std::string user2Country;
    std::string user2Name;
    /// 0 when the first player has black, 1 when the second has.
    int blackIdx = -1;
    /// Counts the room's rematches.
    int gameNo = 0;
    /// A game record string.
    std::string moves;
};

/// One row of the ranking.
struct SRANK_USER {
    int rank = 1;
    std::string name;
    std::string imgUrl;
    std::string country;
    int rating = 0;
    int wins = 0;
    int losses = 0;
    int draws = 0;
};
