/*
 * Asks one level for its move on each record and writes the reply as a line, resetting the books,
 * the node table and the random sequence before each question.
 */
#include <ostream>

#include "engine/core/Random.h"
#include "lab/commands/Commands.h"
#include "lab/core/Player.h"
#include "lab/core/Records.h"

void lab::move(Arguments& arguments, Streams streams) {
    const int level = Arguments::required(arguments.integer("--level", 0, AI_LEVEL_COUNT - 1), "--level");
    const int seed = arguments.seed();
    const std::optional<double> seconds = arguments.seconds("--seconds");
    arguments.finish();

    Player player;
    player.setLevel(level);
    player.setLimits(seconds);
    forEachRecord(streams.in, [&](const kivoBoard& board) {
        // No line depends on those before it.
        player.forget();
        // The same seed each time, so a repeated record starts from the same random state wherever
        // it stands.
        engine::Random::seed(seed);
        const Reply reply = player.ask(board);
        streams.out << hexOf(reply.move) << ' ' << reply.finishSteps << ' ' << reply.depth << ' '
                    << reply.visitedNodes << std::endl;
    });
}
