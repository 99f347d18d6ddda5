/*
 * Picks moves for the tests' player and turns texts of points into records and positions. careless
 * and stubborn rate every playable point through bestBy, while strong runs a search and blocks
 * until it answers. The level is state shared with the game, so strong and stubborn raise it only
 * for the length of a call.
 */
#include "support/game/Players.h"

#include <future>
#include <sstream>

#include "board_ai/AiLevel.h"
#include "board_ai/board/GameRecord.h"
#include "board_ai/search/kivoMiniMaxAI.h"
#include "board_ai/search/kivoNodeHashMgr.h"

using namespace KIVO;

namespace {

constexpr int kStrongDepth = 4;

/// Switches to the strongest level for a scope.
class ExpertLevel {
public:
    // Puts the old level back however the scope is left. The object needs a name, since a
    // temporary would end at once.
    ~ExpertLevel() { PlayState::current()._nGameAiLevel = _level; }

private:
    int _level = PlayState::current()._nGameAiLevel.exchange(AI_LEVEL_COUNT - 1);
};

// Works on its own copy without a listener, so trial stones are reported to nobody.
kivoBoard detached(kivoBoard board) {
    board.setListener({});
    return board;
}

// Only a higher value replaces the best so far, so the lowest code wins a tie. With no playable
// point the answer is NO_POS. `value` is called repeatedly for the same point and must give the
// same result each time.
POS bestBy(const kivoBoard& board, const std::function<int(POS)>& value) {
    POS best = NO_POS;
    for (int code = 0; code < CODE_COUNT; ++code) {
        const POS pos = POS::fromCode(code);
        if (board.isPlayable(pos) && (best.isInvalid() || value(pos) > value(best))) best = pos;
    }
    return best;
}

bool makesFive(const kivoBoard& board, POS pos) {
    kivoBoard after = detached(board);
    return after.putDol(pos) && after.getWinner() != DOL_INVALID;
}

}  // namespace

POS players::strong(const kivoBoard& board) {
    if (board.getDolCnt() == 0) return CENTER_POS;
    // Neither level gets to see the other's nodes.
    kivoNodeHashMgr& table = *kivoNodeHashMgr::getInstance();
    table.clear();
    const ExpertLevel level;
    SThinkOptions options;
    options.depth = kStrongDepth;
    options.holdsMove = false;
    std::promise<POS> move;
    std::future<POS> answer = move.get_future();
    kivoMiniMaxAI ai;
    ai.setOptions(options);
    ai.getBestPos(0, false, board, [&move](POS pos, int, TDOLTYPE, int depth) {
        // Reports with a negative depth are passed over. The promise takes a single value; a
        // second one would throw.
        if (depth >= 0) move.set_value(pos);
    });
    // The table is cleared only after the answer is in, as the search uses it until then.
    answer.wait();
    table.clear();
    return answer.get();
}

POS players::careless(const kivoBoard& board) {
    // Even rows score by their gap from the centre and odd rows score 0, so the stones go to far
    // points on every other row.
    return bestBy(board, [](POS pos) { return pos.y % 2 == 0 ? POS::getGap(pos, CENTER_POS) : 0; });
}

POS players::stubborn(const kivoBoard& board) {
    // Declared before the level, so it is released after the level has been put back.
    const NodeTableLock pauseSearch;
    const ExpertLevel level;
    return bestBy(board, [&](POS pos) {
        return makesFive(board, pos) ? -1000 : board.getScore(opponentOf(board.getTurn()), pos);
    });
}

std::vector<POS> points(std::string_view names) {
    std::vector<POS> found;
    std::istringstream text{std::string(names)};
    char column = 0;
    for (int row = 0; text >> column >> row;) found.emplace_back(column - 'A', row - 1);
    return found;
}

std::string recordOf(std::string_view names) {
    return GameRecord::write(points(names));
}

kivoBoard boardOf(std::string_view names) {
    kivoBoard position;
    for (const POS pos : points(names)) position.putDol(pos);
    return position;
}
