/*
 * Supplies positions to play from: it tells when a game has ended, replays fixed records through
 * boardOf, and picks single moves for loosely played games. casualMove reads the board's scores
 * and draws from engine::Random, so its choices depend on the state of that generator.
 */
#include "lab/core/Positions.h"

#include "engine/core/Random.h"
#include "lab/core/Records.h"

using namespace KIVO;

namespace lab {

bool isOver(const kivoBoard& board) {
    return board.getWinner() != DOL_INVALID || board.getDolCnt() >= kDrawStones;
}

std::vector<kivoBoard> middleGames() {
    constexpr std::string_view kRecords[] = {
        "7788979887a76757a8b68986c696d5",
        "778897868767a7b7a878a6a598a995",
        "7788866897785887a4b4a595a2a898",
        "77888798787975697b5b767497674c",
        "77889787867578a8579667796859374795a46966899a",
        "7788979887a76757a8b68986c696d5c5d499d3d6e759",
        "77889787867578a8579667796859374795a46966899a74567685643a7a",
        "7788979887a76757a8b68986c696d5c5d499d3d6e759b7e4665a564585",
    };
    std::vector<kivoBoard> boards;
    for (std::string_view record : kRecords) boards.push_back(boardOf(record));
    return boards;
}

POS casualMove(const kivoBoard& board) {
    // Below an open four, only the quiet shapes of a point count, so that threes and fours are left to pile
    // up.
    const auto appeal = [](int score) {
        // A score from SCORE_OPEN_FOUR up keeps its full weight. A lower one is cut to its
        // remainder by SCORE_OPEN_THREE, and a negative one counts as 0.
        return score >= SCORE_OPEN_FOUR ? score : std::max(score, 0) % SCORE_OPEN_THREE;
    };
    constexpr int kWhim = 25;

    POS best = board.isPlayable(CENTER_POS) ? CENTER_POS : NO_POS;
    int bestValue = 0;
    for (int code = 0; code < CODE_COUNT; ++code) {
        const POS pos = POS::fromCode(code);
        if (!board.isPlayable(pos)) continue;
        const int mine = board.getScore(board.getTurn(), pos);
        const int theirs = board.getScore(opponentOf(board.getTurn()), pos);
        // A point without a score for either side is skipped once there is a candidate, so such a
        // point is taken only when the centre is not playable.
        if (mine == 0 && theirs == 0 && !best.isInvalid()) continue;
        // The mover's own shapes count double: appeals of 10 and 30 with a draw of 5 give 20 + 30
        // + 5 = 55.
        const int value = 2 * appeal(mine) + appeal(theirs) + engine::Random::between(1, kWhim);
        if (value <= bestValue) continue;
        best = pos;
        bestValue = value;
    }
    return best;
}

}  // namespace lab
