/*
 * Builds a quiz board from its key under a random turn, and reads the book's winning moves for a
 * board as the highest level would see them.
 */
#include "game/board/QuizPosition.h"

#include "board_ai/keys/flipMgr.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Random.h"
#include "game/GameManager.h"

std::optional<kivoBoard> turnedAtRandom(const boardHashData& key) {
    kivoBoard board;
    // The key is tried again without the drawn turn only if the first attempt fails.
    if (board.setHashMinData(key, engine::Random::below(flipMgr::FLIP_COUNT)) || board.setHashMinData(key)) {
        return board;
    }
    return std::nullopt;
}

boardDBData::Results bookWinsOf(const kivoBoard& board) {
    const NodeTableLock lock;
    // Only the strongest levels consult the books.
    const int level = gameManager()._nGameAiLevel.exchange(AI_LEVEL_COUNT - 1);
    boardDBData book;
    book.init(board, true);
    // Put back at once, because the level belongs to the running game.
    gameManager()._nGameAiLevel = level;
    return book.getWinList();
}
