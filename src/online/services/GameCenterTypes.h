#pragma once

#include <cstdint>
#include <string>

struct SCORE_INFO {
    std::string leaderboardId;
    std::uint64_t score = 0;
    std::string metadata;
};

struct SCORE_SUMMARY {
    std::uint64_t score = 0;
    std::uint64_t rank = 0;
    std::string metadata;
};

/// Progress towards an achievement.
struct ACM_INFO {
    std::string id;
    int current = 0;
    int total = 0;
};

/// The two numbers of the game's choice that head a cloud save.
struct GameSaveInfo {
    std::uint32_t value32 = 0;
    std::uint64_t value64 = 0;

    bool operator==(const GameSaveInfo&) const = default;
};
