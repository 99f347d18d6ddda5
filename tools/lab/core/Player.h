#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board_ai/search/kivoMiniMaxAI.h"

namespace lab {

/// Empties the node table and opens the books of a folder, which ends with "/", or new ones in memory.
void openBooks(const std::string& folder);

struct Reply {
    KIVO::POS move;
    int finishSteps = 0;
    int depth = 0;
    std::int64_t visitedNodes = 0;
    std::int64_t newNodes = 0;
    double seconds = 0;
    SearchEnd end = SearchEnd::LevelRule;
};

/// The game's own computer player, without the game: it answers before the call returns, and at once.
class Player {
public:
    /// The books are in that folder, which ends with "/", or in memory without one.
    explicit Player(std::string bookFolder = {});
    ~Player();

    void setLevel(int level) { _state._nGameAiLevel = level; }
    /// In place of the level's own time limit and depth.
    void setLimits(std::optional<double> seconds, std::optional<int> depth = {});

    /// Empties the node table and opens the books anew, which empties them if they are in memory.
    void forget();

    /// Throws a std::invalid_argument when the game is over or no point is left to play.
    Reply ask(const kivoBoard& board);

    /// For a caller that does not wait for the reply.
    kivoMiniMaxAI& ai() { return _ai; }
    PlayState& state() { return _state; }

private:
    std::string _bookFolder;
    PlayState _state;
    kivoMiniMaxAI _ai;
};

}  // namespace lab
