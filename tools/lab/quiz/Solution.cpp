#include "lab/quiz/Solution.h"

#include <unordered_set>

using namespace KIVO;

namespace lab {
namespace {

/// An answer to an early position counts if it takes up to this many plies more than the shortest.
constexpr int kSlowerAnswers = 6;

/// The computer needs no book for a five, an open four or two fours. A win on a forbidden point is as short,
/// but there it may prefer a longer one and miscount.
bool isObvious(const kivoBoard& board, POS bestAttack, int steps) {
    if (steps != Prover::kWinByFour) return steps < Prover::kWinByFour;
    return board.getPattern(board.getTurn(), bestAttack).calcScore(true) >= SCORE_TWO_FOURS;
}

class Solver {
public:
    explicit Solver(Quiz& quiz) : _quiz(quiz), _prover(proverFor(quiz.type)) {}

    void solve(const kivoBoard& board) {
        _quiz.choices = _prover.attacks(board).size();
        _quiz.data.step = _prover.shortestWin(board, longestWin(_quiz.type));
        if (_quiz.data.step == 0) throw Flaw::NoWin;

        const boardDBData::Results wins = findFirstMoves(board);
        _quiz.data.step = std::ranges::min(wins, {}, &kivoFinishedPos::steps).steps;
        for (const kivoFinishedPos& win : wins) {
            const bool isShortest = win.steps == _quiz.data.step;
            const bool isAnswer = isShortest || _quiz.type == QUIZ_IVC;
            _quiz.add({board.getKey(), win, isAnswer ? BookMove::Book::Wins : BookMove::Book::BestMoves});
            if (isShortest) followDefences(board, win);
        }
    }

private:
    boardDBData::Results findFirstMoves(const kivoBoard& board) {
        const bool isEarly = _quiz.type == QUIZ_IVC;
        const int maxPlies = _quiz.data.step + (_quiz.type == QUIZ_VCT ? 0 : kSlowerAnswers);
        boardDBData::Results wins;
        for (POS move : isEarly ? movesWithShape(board) : _prover.attacks(board)) {
            if (const int steps = _prover.shortestWinWith(board, move, maxPlies))
                wins.push_back({steps, move});
        }
        if (wins.empty()) throw Flaw::NoWin;
        return wins;
    }

    /// The book alone judges an early position, so quiet moves get their chance too.
    static PointList movesWithShape(const kivoBoard& board) {
        PointList moves;
        for (int code = 0; code < CODE_COUNT; ++code) {
            const POS pos = POS::fromCode(code);
            if (board.getPattern(board.getTurn(), pos).reaches(PATTERN_OPEN_TWO)) moves.push_back(pos);
        }
        return moves;
    }

    // With every shortest answer to each defence in the book, the judge accepts any of them without a search,
    // and the hint does not run dry.
    void followDefences(kivoBoard board, const kivoFinishedPos& win) {
        board.putDol(win.pos);
        for (POS defence : Prover::likelyDefences(board)) {
            kivoBoard next = board;
            next.putDol(defence);
            if (_visited.insert(next.getKey()).second) followAttack(next, win.steps - 2);
        }
    }

    void followAttack(const kivoBoard& board, int maxPlies) {
        const int steps = _prover.shortestWin(board, maxPlies);
        if (steps == 0) throw Flaw::NoWin;
        const PointList attacks = _prover.attacks(board);
        if (isObvious(board, attacks.front(), steps)) return;
        for (POS move : attacks) {
            if (!_prover.winsWith(board, move, steps)) continue;
            if (!hasFour(board)) _quiz.add({board.getKey(), {steps, move}});
            followDefences(board, {steps, move});
        }
    }

    Quiz& _quiz;
    Prover _prover;
    std::unordered_set<PositionKey, PositionKey::Hash> _visited;
};

}  // namespace

int longestWin(_TQUIZTYPE type) {
    constexpr int kByFours = 41;
    constexpr int kByThrees = 19;
    return type == QUIZ_VCF ? kByFours : kByThrees;
}

Prover::Attack attackOf(_TQUIZTYPE type) {
    return type == QUIZ_VCF ? Prover::Attack::Fours : Prover::Attack::ThreesAndFours;
}

Prover proverFor(_TQUIZTYPE type) {
    constexpr int kBudget = 100'000;
    constexpr int kEarlyBudget = 400'000;
    return {attackOf(type), type == QUIZ_IVC ? kEarlyBudget : kBudget};
}

Quiz solve(_TQUIZTYPE type, const boardHashData& key) {
    const kivoBoard board = rebuild(key, 0);
    if (hasFour(board)) throw Flaw::FourOnBoard;
    if (type == QUIZ_IVC && board.getDolCnt() > kEarlyStones) throw Flaw::NotEarly;
    if (type != QUIZ_VCF && proverFor(QUIZ_VCF).guessShortestWin(board, POINT_COUNT) > 0)
        throw Flaw::WinsByFours;

    Quiz quiz;
    quiz.type = type;
    quiz.data = {.dcnt = board.getDolCnt(), .hash = key};
    quiz.position = board.getKey();
    Solver(quiz).solve(board);
    return quiz;
}

}  // namespace lab
