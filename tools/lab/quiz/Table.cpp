#include "lab/quiz/Table.h"

#include "board_ai/AiLevel.h"
#include "board_ai/books/BookBatch.h"
#include "board_ai/search/MoveFinder.h"
#include "lab/core/Player.h"

namespace lab {
namespace {

constexpr int kStrongestLevel = AI_LEVEL_COUNT - 1;

}  // namespace

Table::Table(const std::string& bookFolder) {
    // On this tab a search leaves the books as they are.
    _state.MainTabIdx = PlayState::QUIZ_TAB_IDX;
    engine::Clock::drive();
    openBooks(bookFolder);
}

Table::~Table() {
    kivoNodeHashMgr::getInstance()->setNodeBudget(kivoNodeHashMgr::DEFAULT_NODE_BUDGET);
    openBooks({});
    engine::Clock::follow();
}

void Table::startMatch() {
    kivoNodeHashMgr::getInstance()->clear();
    _state._nGameType = TGAME_AI;
}

void Table::startQuiz(_TQUIZTYPE type) {
    kivoNodeHashMgr::getInstance()->clear();
    _state._nGameType = TGAME_QUIZ;
    _state._nQuizType = type;
    setLevel(kStrongestLevel);
}

SSearchResult Table::think(const kivoBoard& board, int maxNodes, std::optional<int> depth) {
    // A table that is more than half full would be thinned out first, which a game's never is so early.
    kivoNodeHashMgr& nodes = *kivoNodeHashMgr::getInstance();
    nodes.setNodeBudget(2 * nodes.size() + maxNodes);

    const BookBatch batch;
    SearchTimer timer;
    SearchSession session(timer);
    return MoveFinder(session, board, engine::Clock::now(), {.depth = depth}).find(true);
}

void Table::writeToBooks(std::span<const BookMove> moves) {
    setLevel(kStrongestLevel);
    const BookBatch batch;
    for (const BookMove& move : moves) {
        boardDBData record;
        record.init(move.position, true);
        if (move.book == BookMove::Book::BestMoves) {
            record.insertBestDB(move.win.pos);
        } else {
            record.insertWinPosInfo(move.win);
            record.saveWLDB(nullptr, {}, true);
        }
    }
}

}  // namespace lab
