/*
 * Gives the highest level a set of generated won positions, asks for one move in each and counts
 * how often `keepsWin` confirms that the win survives. Progress goes to the log and only the final
 * count to the output.
 */
#include <ostream>

#include "engine/core/Random.h"
#include "lab/commands/Commands.h"
#include "lab/core/Player.h"
#include "lab/core/Records.h"
#include "lab/measure/WinsByFours.h"

void lab::wins(Arguments& arguments, Streams streams) {
    constexpr int kLongestWin = 21;
    constexpr int kDefaultPositions = 180;
    const int positions = arguments.integer("--positions", 1, 1'000'000).value_or(kDefaultPositions);
    const std::optional<double> seconds = arguments.seconds("--seconds");
    engine::Random::seed(arguments.seed());
    arguments.finish();

    Player player;
    player.setLevel(AI_LEVEL_COUNT - 1);
    player.setLimits(seconds);
    int kept = 0;
    int number = 0;
    streams.log << "looking for " << positions << " won positions" << std::endl;
    for (const auto& [board, plies] : generateWonPositions(positions, kLongestWin)) {
        // Each position starts from a cleared node table, so no search profits from an earlier
        // one.
        player.forget();
        const Reply reply = player.ask(board);
        // The move is judged by this check alone; the finishSteps that the search claims are only
        // logged beside it.
        const bool keeps = keepsWin(board, reply.move);
        kept += keeps;
        streams.log << ++number << '/' << positions << ": win in " << plies << ", " << hexOf(reply.move)
                    << " claims " << reply.finishSteps
                    << (keeps ? ", kept" : ", not confirmed: " + board.getGiboData()) << std::endl;
    }
    streams.out << "kept " << kept << " of " << positions << " wins\n";
}
