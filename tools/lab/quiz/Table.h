#pragma once

#include <span>
#include <string>

#include "board_ai/search/TreeSearch.h"
#include "lab/quiz/Quiz.h"

namespace lab {

/// The game's engine with the clock stopped and on the caller's thread. A search ends at a number of nodes,
/// so the same seed gives the same play on any machine and under any load.
class Table {
public:
    /// The books are in that folder, which ends with "/", or in memory and empty without one.
    explicit Table(const std::string& bookFolder = {});
    ~Table();

    /// Begins a game between two lower levels.
    void startMatch();
    /// Begins a quiz of the kind, as the quiz tab does.
    void startQuiz(_TQUIZTYPE type);

    void setLevel(int level) { _state._nGameAiLevel = level; }

    /// The computer's move, cut short after about so many new nodes.
    SSearchResult think(const kivoBoard& board, int maxNodes, std::optional<int> depth = {});

    void writeToBooks(std::span<const BookMove> moves);

private:
    PlayState _state;
};

}  // namespace lab
