#include <ostream>

#include "engine/core/Random.h"
#include "lab/commands/Commands.h"
#include "lab/core/Player.h"
#include "lab/core/Records.h"
#include "lab/measure/WinsByFours.h"

void lab::wins(Arguments& arguments, Streams streams) {
    constexpr int kShortest = 5;
    constexpr int kLongest = 21;
    constexpr int kLengths = (kLongest - kShortest) / 2 + 1;
    const int positions = arguments.integer("--positions", 1, 1'000'000).value_or(20 * kLengths);
    const std::optional<double> seconds = arguments.seconds("--seconds");
    engine::Random::seed(arguments.seed());
    arguments.finish();

    Player player;
    player.setLevel(AI_LEVEL_COUNT - 1);
    player.setLimits(seconds);
    int kept = 0;
    for (int i = 0; i < positions; ++i) {
        // Every length in turn, or short wins would be nearly all there is.
        const int plies = kShortest + 2 * (i % kLengths);
        const kivoBoard board = generateWonPosition(plies);
        player.forget();
        const Reply reply = player.ask(board);
        const bool keeps = keepsWin(board, reply.move);
        kept += keeps;
        streams.log << i + 1 << '/' << positions << ": win in " << plies << ", " << hexOf(reply.move)
                    << " claims " << reply.finishSteps
                    << (keeps ? ", kept" : ", not confirmed: " + board.getGiboData()) << std::endl;
    }
    streams.out << "kept " << kept << " of " << positions << " wins\n";
}
