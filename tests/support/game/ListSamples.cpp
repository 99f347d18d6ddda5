/*
 * Makes up content for the lists: finished games, which go into the store of moreDataMgr, and
 * server replies as JSON text. The records of moves come from randomRecord, which plays chance
 * moves on a real board, so they repeat only if engine::Random is seeded alike. The ranking is
 * computed from the row number alone and is the same every time.
 */
#include "support/game/ListSamples.h"

#include "_common/text/StrUtil.h"
#include "board_ai/AiLevel.h"
#include "board_ai/board/kivoBoard.h"
#include "engine/core/Random.h"
#include "game/data/moreDataMgr.h"

namespace {

/// Stones scattered about the middle, the further the more there are, without a five.
std::string randomRecord(int moves) {
    kivoBoard board;
    while (board.getDolCnt() < moves) {
        const int reach = std::min(2 + board.getDolCnt() / 12, 7);
        const auto line = [reach] { return 7 - reach + engine::Random::below(2 * reach + 1); };
        const KIVO::POS pos{line(), line()};
        if (!board.isPlayable(pos)) continue;
        // The move is tried on a copy, so one that would win is dropped and another point is
        // drawn.
        kivoBoard next = board;
        next.putDol(pos);
        if (!KIVO::isStone(next.getWinner())) board = next;
    }
    return board.getGiboData();
}

// The room number appears twice, as "rno" and before the bar in "data". A blackIdx of 0 makes the
// first player black, 1 the second.
std::string runningGame(int room, const char* first, const char* second, int blackIdx, int moves) {
    return StrUtil::format(R"({"rno":%d,"bidx":%d,"data":"%d|%s",)"
                           R"("u1_ci":"a","u1_rt":12400,"u1_cc":"se","u1_nm":"%s",)"
                           R"("u2_ci":"b","u2_rt":19800,"u2_cc":"jp","u2_nm":"%s"})",
                           room, blackIdx, room, randomRecord(moves).c_str(), first, second);
}

}  // namespace

void samples::addRecords(int count, int moves) {
    using enum GAMERESULT::TRESULT;
    constexpr GAMERESULT::TRESULT kResults[] = {TRESULT_WIN, TRESULT_LOSE, TRESULT_DRAW};
    // The two sides alternate while the results go round in threes, so six games show every
    // pairing: game 0 is a win with mb set, game 3 a win without.
    for (int game = 0; game < count; ++game) {
        moreDataMgr::getInstance()->addGameResultAI({.mb = game % 2 == 0,
                                                     .ail = game % AI_LEVEL_COUNT,
                                                     .ort = kResults[game % std::size(kResults)],
                                                     .od = randomRecord(moves)},
                                                    game == count - 1);
    }
}

std::string samples::rankPage(int first, int count, bool more) {
    constexpr const char* kCountries[] = {"kr", "de", "br", "ee", "xx"};
    std::string rows;
    for (int row = first; row < first + count; ++row) {
        // Row 10 becomes "Player 11" with a rating of 23050, 1430 wins and 210 losses. Ratings
        // fall from row to row, so pages join up in order. The wins stay above zero up to row 214.
        rows += StrUtil::format(R"(%s{"nm":"Player %d","url":"%d","cc":"%s","rt":%d,"w":%d,"l":%d,"d":3})",
                                rows.empty() ? "" : ",", row + 1, row % 57 + 1,
                                kCountries[row % std::size(kCountries)], 24000 - 95 * row, 1500 - 7 * row,
                                200 + row);
    }
    return StrUtil::format(R"({"err_cd":0,"rk":1234,"mr":%d,"list":[%s]})", more, rows.c_str());
}

std::string samples::watchList() {
    return R"({"err_cd":0,"online_list":[)" + runningGame(1, "Ann", "Bob", 0, 37) + ',' +
           runningGame(2, "Cem", "Dora", 1, 4) + "]}";
}
