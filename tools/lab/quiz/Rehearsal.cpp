/*
 * Plays a quiz under every flip and on each distinct set-up, and throws at the first step that
 * fails. `rehearse` seeds the random source, `distinctSetUps` draws the boards, and an `Attempt`
 * alternates the player's moves with the computer's replies. The quiz's moves must be in the books
 * beforehand, because the first hint is read from there.
 */
#include "lab/quiz/Rehearsal.h"

#include <ctime>

#include "board_ai/keys/flipMgr.h"
#include "board_ai/search/MoveFinder.h"
#include "engine/core/Random.h"
#include "lab/quiz/Solution.h"

using namespace KIVO;

namespace lab {
namespace {

/// The computer moves, and the player makes five whatever it did.
constexpr int kSolvedSteps = 2;
constexpr double kAllowedShare = 0.2;
/// Far fewer nodes than a second is good for, so that this limit decides and not the machine.
constexpr int kNodesPerSecond = 2000;
// Of the Fowler-Noll-Vo hash.
constexpr std::uint64_t kMixBasis = 0xcbf29ce484222325;
constexpr std::uint64_t kMixPrime = 0x100000001b3;

PointSet flipped(const PointSet& points, int flip) {
    PointSet images;
    for (POS pos : points) images.insert(flipMgr::getFlipPos(flip, pos));
    return images;
}

PointSet pointsWithin(const boardDBData::Results& wins, int plies) {
    PointSet points;
    for (const kivoFinishedPos& win : wins) {
        if (win.steps <= plies) points.insert(win.pos);
    }
    return points;
}

PointSet bookWins(const kivoBoard& board, int plies) {
    boardDBData record;
    record.init(board, true);
    return pointsWithin(record.getWinList(), plies);
}

/// One attempt at a quiz, under one flip.
class Attempt {
public:
    // Each attempt has its own board and a prover with a full budget, so that one flip cannot use
    // up the allowance of the next. Quiz and table are only referred to and must outlive it.
    Attempt(const Quiz& quiz, int flip, const kivoBoard& board, Table& table)
        : _quiz(quiz), _flip(flip), _table(table), _board(board), _prover(proverFor(quiz.type)) {
        _table.startQuiz(quiz.type);
    }

    double slowestShare() const { return _slowestShare; }

    void play() {
        // The loop has no condition of its own: it ends with the player's five, with the
        // computer's verdict or with a throw.
        for (POS move = takeFirstHint();; move = findNextMove()) {
            // The test for a four comes before the look at the winner, so it holds for the last
            // move as well.
            if (!_board.putDol(move) || (_quiz.type == QUIZ_VCF && !_board.is4(move))) throw Flaw::Refused;
            if (_board.getWinner() != DOL_INVALID) return;

            const SSearchResult reply = askComputer();
            // The book has judged an early position; any reply only brings the verdict.
            if (_quiz.type == QUIZ_IVC || reply.finishSteps == kSolvedSteps) return;
            // The computer has to see its own loss, and within the plies that remain; a longer
            // count would contradict the quiz's length.
            if (!isLoseSteps(reply.finishSteps) || reply.finishSteps > stepsLeft()) throw Flaw::Refused;
            _board.putDol(reply.move());
        }
    }

private:
    // The stones on the board at the end, less those there now. A quiz of 20 stones and 7 steps
    // has 5 left once a move and its reply are down: 7 + 20 - 22.
    int stepsLeft() const { return _quiz.data.step + _quiz.data.dcnt - _board.getDolCnt(); }

    /// Where there are several ways to win, the flips share them out.
    POS pickFrom(const PointSet& hints) const { return *std::next(hints.begin(), _flip % hints.size()); }

    POS takeFirstHint() {
        const PointSet hints = bookWins(_board, stepsLeft());
        if (hints.empty()) throw Flaw::NoHint;
        // The first round compares the wins that a hint may use, the second also the slower ones,
        // so that an extra answer in the book shows up too. The quiz keeps its answers unflipped,
        // hence the flip before comparing.
        for (int plies : {stepsLeft(), POINT_COUNT}) {
            if (bookWins(_board, plies) != flipped(pointsWithin(_quiz.answers(), plies), _flip))
                throw Flaw::WrongAnswers;
        }
        const POS hint = pickFrom(hints);
        // Proven anew on this board, since black's forbidden points may differ from those of the
        // set-up that was solved.
        if (!_prover.winsWith(_board, hint, stepsLeft())) throw Flaw::NoWin;
        return hint;
    }

    POS findNextMove() {
        // The book is asked first, and the prover steps in only where it has no win that is short
        // enough. If the prover finds none either, `steps` is 0, `winsWith` turns down every
        // attack, and the loop falls through to the throw.
        if (const PointSet hints = bookWins(_board, stepsLeft()); !hints.empty()) return pickFrom(hints);
        const int steps = _prover.shortestWin(_board, stepsLeft());
        for (POS move : _prover.attacks(_board)) {
            if (_prover.winsWith(_board, move, steps)) return move;
        }
        throw Flaw::NoWin;
    }

    SSearchResult askComputer() {
        const double seconds = MoveFinder::getQuizSeconds(_quiz.type);
        // For 10 seconds this gives 10 * 0.2 * 2000 = 4000 nodes.
        const int maxNodes = static_cast<int>(seconds * kAllowedShare * kNodesPerSecond);
        const kivoNodeHashMgr& nodes = *kivoNodeHashMgr::getInstance();
        const std::int64_t nodesBefore = nodes.getCreatedCount();
        const std::clock_t start = std::clock();

        const SSearchResult reply = _table.think(_board, maxNodes);

        const double share = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / seconds;
        _slowestShare = std::max(_slowestShare, share);
        // Reaching the node limit is what fails the quiz; the share of time is merely recorded.
        if (nodes.getCreatedCount() - nodesBefore >= maxNodes) throw Flaw::SlowJudge;
        return reply;
    }

    const Quiz& _quiz;
    int _flip;
    Table& _table;
    kivoBoard _board;
    Prover _prover;
    double _slowestShare = 0;
};

// The game lays black's stones in a random order, and what is forbidden to black, now or a few moves on, can
// depend on that order.
std::vector<kivoBoard> distinctSetUps(const boardHashData& key, int flip) {
    // The draws sample the orders instead of listing them. Boards with equal values are kept once,
    // and the first draw is always kept, so the result is never empty.
    constexpr int kDraws = 24;
    std::vector<kivoBoard> boards;
    for (int draw = 0; draw < kDraws; ++draw) {
        const kivoBoard board = rebuild(key, flip);
        const auto isSame = [&](const kivoBoard& other) {
            return other.getHuristicValues() == board.getHuristicValues();
        };
        if (std::ranges::none_of(boards, isSame)) boards.push_back(board);
    }
    return boards;
}

}  // namespace

double rehearse(const Quiz& quiz, Table& table, int seed) {
    // The seed fills the upper half and each byte of the key is stirred in, so the random choices
    // do not depend on the quizzes rehearsed before. This has to come before the first set-up,
    // which draws random numbers too.
    std::uint64_t mixed = static_cast<std::uint64_t>(seed) << 32 ^ kMixBasis;
    for (std::uint8_t byte : quiz.data.hash.bytes()) mixed = (mixed ^ byte) * kMixPrime;
    engine::Random::seed(mixed);

    double slowestShare = 0;
    for (int flip = 0; flip < flipMgr::FLIP_COUNT; ++flip) {
        for (const kivoBoard& board : distinctSetUps(quiz.data.hash, flip)) {
            Attempt attempt(quiz, flip, board, table);
            attempt.play();
            slowestShare = std::max(slowestShare, attempt.slowestShare());
        }
    }
    return slowestShare;
}

}  // namespace lab
