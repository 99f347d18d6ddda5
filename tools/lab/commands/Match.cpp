/*
 * Plays a series of games between two levels, logs each game as it ends and writes one summary at
 * the close. A single Player answers for both sides, switching level before each move and
 * forgetting what the other side searched. Results are counted by level, not by colour, because
 * the colours swap after each game.
 */
#include <array>
#include <ostream>

#include "engine/core/Random.h"
#include "lab/commands/Commands.h"
#include "lab/core/Player.h"
#include "lab/core/Positions.h"
#include "lab/core/Records.h"

namespace lab {
namespace {

constexpr int kMostGames = 1'000'000;

// Index 0 of `wins` is level A and index 1 is level B, whichever colour they had.
struct Tally {
    std::array<int, 2> wins{};
    int draws = 0;
    double slowestReply = 0;
};

/// Levels are black's, then white's.
kivoBoard playGame(Player& player, std::array<int, 2> levels, Tally& tally) {
    kivoBoard board;
    while (!isOver(board)) {
        // Neither side may profit from the other's nodes or proofs.
        player.forget();
        // Black moves on an even number of stones, so 0 stones picks levels[0] and 1 stone picks
        // levels[1].
        player.setLevel(levels[board.getDolCnt() % 2]);
        const Reply reply = player.ask(board);
        tally.slowestReply = std::max(tally.slowestReply, reply.seconds);
        // putDol is what plays the move, so the loop advances through this condition. A refused
        // move abandons the whole match.
        if (reply.move.isInvalid() || !board.putDol(reply.move)) {
            throw std::logic_error("illegal reply " + hexOf(reply.move) + " to " + board.getGiboData());
        }
    }
    return board;
}

}  // namespace

void match(Arguments& arguments, Streams streams) {
    const int games = Arguments::required(arguments.integer("--games", 1, kMostGames), "--games");
    const std::optional<double> seconds = arguments.seconds("--seconds");
    // Seeded once for the match, so the random sequence runs on from game to game.
    engine::Random::seed(arguments.seed());
    // The options must be gone by now, since each level is simply the first word left; the braces
    // take A before B.
    const std::array levels{arguments.integerWord("level A", 0, AI_LEVEL_COUNT - 1),
                            arguments.integerWord("level B", 0, AI_LEVEL_COUNT - 1)};
    arguments.finish();

    Player player;
    player.setLimits(seconds);
    Tally tally;
    for (int game = 0; game < games; ++game) {
        const int black = game % 2;
        const kivoBoard board = playGame(player, {levels[black], levels[1 - black]}, tally);
        const KIVO::TDOLTYPE winner = board.getWinner();
        const char* outcome = "draw";
        if (winner == KIVO::DOL_INVALID) {
            ++tally.draws;
        } else {
            // In the second game `black` is 1, so a win for white adds to wins[1 - 1], which is
            // level A.
            ++tally.wins[winner == KIVO::DOL_BLACK ? black : 1 - black];
            outcome = winner == KIVO::DOL_BLACK ? "black wins" : "white wins";
        }
        streams.log << "game " << game + 1 << '/' << games << ": level " << levels[black] << " is black, "
                    << outcome << ": " << board.getGiboData() << std::endl;
    }
    streams.out << "level " << levels[0] << " won " << tally.wins[0] << ", level " << levels[1] << " won "
                << tally.wins[1] << ", drawn " << tally.draws << "; slowest reply " << tally.slowestReply
                << " s\n";
}

}  // namespace lab
