#include "lab/core/Signature.h"

#include "engine/core/Random.h"
#include "lab/core/Player.h"
#include "lab/core/Positions.h"

std::int64_t lab::searchSignature() {
    constexpr struct {
        int level;
        int depth;
    } kSearches[] = {{2, 2}, {4, 4}, {6, 2}};

    // With the clock standing, no time limit and no patience runs out, however slow the machine.
    engine::Clock::drive();
    engine::Random::seed(1);
    Player player;
    std::int64_t nodes = 0;
    for (const auto& [level, depth] : kSearches) {
        for (const kivoBoard& board : middleGames()) {
            player.forget();
            player.setLevel(level);
            player.setLimits({}, depth);
            nodes += player.ask(board).visitedNodes;
        }
    }
    engine::Clock::follow();
    return nodes;
}
