#pragma once

#include <algorithm>
#include <array>

#include "board_ai/PlayState.h"

struct SAiLevelInfo {
    int depth;        ///< Deepest iteration of the search, in plies.
    float minThink;   ///< Seconds for which a move is held back, so that the computer seems to think.
    float timeLimit;  ///< Seconds that a request may take.
    int finishLimit;  ///< Longest forced win, in plies, that the candidate generator accepts.
    int aiRating;     ///< Rating, times ten.
};

inline constexpr int AI_LEVEL_COUNT = 7;

inline constexpr std::array<SAiLevelInfo, AI_LEVEL_COUNT> AI_LEVEL_TABLE{{
    {0, 1.2f, 2.0f, 5, 10000},
    {2, 1.3f, 2.5f, 5, 12000},
    {4, 1.5f, 3.0f, 5, 14000},
    {0, 1.6f, 4.0f, 5, 16000},
    {6, 2.0f, 6.0f, 5, 18000},
    {12, 2.5f, 8.0f, 40, 20000},
    {12, 3.0f, 10.0f, 100, 22000},
}};

/// The row of a level, or of the nearest level for one out of range.
constexpr const SAiLevelInfo& getAiLevelInfo(int level) {
    return AI_LEVEL_TABLE[std::clamp(level, 0, AI_LEVEL_COUNT - 1)];
}

inline int currentAiLevel() {
    return PlayState::current()._nGameAiLevel.load(std::memory_order_relaxed);
}

/// Whether the current level sees combinations: a point then scores all its shapes, not only the best.
inline bool levelSumsShapes() {
    constexpr int FIRST_SUMMING_LEVEL = 3;
    return currentAiLevel() >= FIRST_SUMMING_LEVEL;
}

/// Whether the current level analyses threats and keeps the books.
inline bool levelIsExpert() {
    constexpr int FIRST_EXPERT_LEVEL = 5;
    return currentAiLevel() >= FIRST_EXPERT_LEVEL;
}
