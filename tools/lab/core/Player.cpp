/*
 * Wraps the asynchronous game AI in a blocking question: `ask` starts a search, waits for its
 * callback and adds time and node figures to the reply. The node table and the two books are
 * singletons, so `forget` and the destructor affect whatever else uses them in the process.
 */
#include "lab/core/Player.h"

#include <future>
#include <stdexcept>

#include "board_ai/books/kivoBestDB.h"
#include "board_ai/books/kivoNewDB.h"

namespace lab {
namespace {

bool hasPlayablePoint(const kivoBoard& board) {
    for (int code = 0; code < KIVO::CODE_COUNT; ++code) {
        if (board.isPlayable(KIVO::POS::fromCode(code))) return true;
    }
    return false;
}

}  // namespace

void openBooks(const std::string& folder) {
    kivoNodeHashMgr::getInstance()->clear();
    // The file name is appended directly, so a folder must end in a slash: "/tmp/x/" gives
    // "/tmp/x/kivo.bin".
    kivoNewDB::getInstance()->init(folder.empty() ? ":memory:" : folder + "kivo.bin");
    kivoBestDB::getInstance()->init(folder.empty() ? ":memory:" : folder + "kivo_b.bin");
}

Player::Player(std::string bookFolder) : _bookFolder(std::move(bookFolder)) {
    _state._nGameType = TGAME_AI;
    setLimits({});
    forget();
}

Player::~Player() {
    // The search is broken off before the table it works on is cleared.
    _ai.thinkingBreak();
    kivoNodeHashMgr::getInstance()->clear();
}

void Player::setLimits(std::optional<double> seconds, std::optional<int> depth) {
    _ai.setOptions({.timeLimit = seconds, .depth = depth, .holdsMove = false});
}

void Player::forget() {
    openBooks(_bookFolder);
}

Reply Player::ask(const kivoBoard& board) {
    if (board.getWinner() != KIVO::DOL_INVALID || !hasPlayablePoint(board)) {
        throw std::invalid_argument("the game is over");
    }
    const kivoNodeHashMgr& table = *kivoNodeHashMgr::getInstance();
    const std::int64_t nodesBefore = table.getCreatedCount();
    const double start = engine::Clock::now();

    // The callback shares ownership, so the promise survives until the callback lets go, even if
    // `ask` has already woken up and returned.
    const auto answer = std::make_shared<std::promise<Reply>>();
    std::future<Reply> future = answer->get_future();
    _ai.getBestPos(board.getDolCnt(), true, board,
                   [answer](KIVO::POS move, int steps, KIVO::TDOLTYPE, int depth) {
                       // Calls with a negative depth are passed over; a promise can be fulfilled
                       // only once.
                       if (depth >= 0) answer->set_value({move, steps, depth});
                   });
    Reply reply = future.get();
    // Timed before the lock is taken, so waiting for the table does not count as thinking.
    reply.seconds = engine::Clock::now() - start;

    const NodeTableLock lock;
    reply.visitedNodes = _ai.getVisitedCount();
    reply.end = _ai.getSearchEnd();
    // The created count runs on between questions, so 1000 before and 1500 after means 500 new
    // nodes.
    reply.newNodes = table.getCreatedCount() - nodesBefore;
    return reply;
}

}  // namespace lab
