// What the engine finds in its books and quizzes.

#include <algorithm>
#include <cctype>

#include "board_ai/board/GameRecord.h"
#include "board_ai/books/boardDBData.h"
#include "board_ai/books/kivoBestDB.h"
#include "board_ai/books/kivoNewDB.h"
#include "board_ai/keys/flipMgr.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/core/Random.h"
#include "fuzz/targets/FuzzTarget.h"
#include "lab/core/Player.h"
#include "support/DeviceTest.h"

namespace fuzz {
namespace {

using namespace KIVO;

constexpr int kNodeBudget = 30;
constexpr int kSearchDepth = 2;

/// Hexadecimal in which every character is a digit, so that no mutation is wasted.
BookBlob bytesOf(std::string_view hex) {
    const auto nibble = [](const char& digit) {
        return std::isxdigit(static_cast<unsigned char>(digit)) ? POS::hex2dec({&digit, 1}) : digit & 15;
    };
    BookBlob bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[0]) << 4 | nibble(hex[1])));
    }
    return bytes;
}

///     key HEX      sets up the position of a box key     wl HEX     stores a win/lose row for the position
///     game HEX     plays the moves of a record           best HEX   stores a best-move row
///     flip N       turns the keys of later steps         think      has the strongest level move
///     undo N       takes moves back
class BooksTarget final : public TargetOn<DeviceTest> {
    void run(std::string_view input) override {
        engine::Random::seed(1);
        _player.setLevel(AI_LEVEL_COUNT - 1);
        _player.setLimits({}, kSearchDepth);
        _player.forget();
        kivoNodeHashMgr::getInstance()->setNodeBudget(kNodeBudget);
        _board.clear();
        _flip = 0;
        for (const Step& step : stepsOf(input)) take(step);
    }

    void take(const Step& step) {
        if (step.word == "key") {
            rebuild(bytesOf(step.rest));
        } else if (step.word == "game") {
            for (POS move : GameRecord::read(step.rest)) _board.putDol(move);
        } else if (step.word == "undo") {
            _board.undo(step.choice(POINT_COUNT));
        } else if (step.word == "flip") {
            _flip = step.choice(flipMgr::FLIP_COUNT);
        } else if (step.word == "wl") {
            store(*kivoNewDB::getInstance(), bytesOf(step.rest));
        } else if (step.word == "best") {
            store(*kivoBestDB::getInstance(), bytesOf(step.rest));
        } else if (step.word == "think") {
            think();
        }
    }

    void rebuild(const BookBlob& bytes) {
        boardHashData key;
        const bool isWellFormed = key.assign(bytes);
        const std::string before = _board.getGiboData();
        if (!_board.setHashMinData(key, _flip)) {
            EXPECT_EQ(_board.getGiboData(), before);
            return;
        }
        EXPECT_TRUE(isWellFormed);
        EXPECT_EQ(_board.getMinHashVal(_flip).strKey(), key.strKey());
        EXPECT_EQ(_board.getDol(CENTER_POS), DOL_BLACK);
    }

    /// Whatever the row says is about points that can be played, and writing it back invents nothing.
    void store(PositionBook& book, const BookBlob& blob) {
        const NodeTableLock lock;
        book.insert(_board.getMinHashVal(_flip), blob);
        boardDBData read;
        read.init(_board, true);
        for (const kivoFinishedPos& win : read.getWinList()) {
            EXPECT_TRUE(_board.isVacant(win.pos) && !read.isLosePos(win.pos)) << win.pos.log();
        }
        for (const kivoFinishedPos& loss : read.getLoseList()) {
            EXPECT_TRUE(_board.isVacant(loss.pos)) << loss.pos.log();
        }
        for (POS best : read.getBestPosSet()) EXPECT_TRUE(_board.isVacant(best)) << best.log();

        read.saveWLDB(nullptr, {}, true);
        if (read.getWinList().empty()) return;
        boardDBData again;
        again.init(_board, true);
        for (const kivoFinishedPos& win : again.getWinList()) {
            EXPECT_EQ(std::ranges::count(read.getWinList(), win), 1) << win.pos.log();
        }
    }

    void think() {
        constexpr int kMostStones = 150;
        if (_board.getWinner() != DOL_INVALID || _board.getDolCnt() >= kMostStones) return;
        kivoNodeHashMgr::getInstance()->clear();
        const POS move = _player.ask(_board).move;
        EXPECT_TRUE(!move.isInvalid() && _board.putDol(move)) << move.log();
    }

    lab::Player _player;
    kivoBoard _board;
    int _flip = 0;
};

}  // namespace

std::unique_ptr<Target> makeBooksTarget() {
    return std::make_unique<BooksTarget>();
}

}  // namespace fuzz
