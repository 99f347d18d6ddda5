#include "lab/quiz/Generator.h"

#include <map>
#include <optional>
#include <ostream>

#include "engine/core/Random.h"
#include "lab/core/Workers.h"
#include "lab/quiz/Collection.h"
#include "lab/quiz/Rehearsal.h"
#include "lab/quiz/SelfPlay.h"
#include "lab/quiz/Solution.h"

using namespace KIVO;

namespace lab {
namespace {

/// The games of a round all look for what was wanted when it began, whichever worker plays them.
constexpr int kGamesPerRoundAndPercent = 6;
/// A more crowded board is a chore to read.
constexpr int kMaxStones = 80;
constexpr int kScoutBudget = 3000;

/// What one game yields: at most one quiz, so that no two look alike.
struct Find {
    Quiz quiz;
    std::optional<Flaw> flaw;  ///< Nothing when the game had no position worth a proof.
};

/// A quick look at whether a position may be a quiz that the collection wants.
bool looksPromising(const kivoBoard& board, _TQUIZTYPE type, const Collection& collection) {
    const int maxPlies = collection.longestWanted(type, board.getTurn());
    if (maxPlies == 0 || hasFour(board)) return false;
    try {
        int plies = Prover(Prover::Attack::Fours, kScoutBudget).guessShortestWin(board, longestWin(QUIZ_VCF));
        if (type != QUIZ_VCF) {
            if (plies > 0) return false;
            plies = Prover(attackOf(type), kScoutBudget).guessShortestWin(board, maxPlies);
        }
        return collection.wants(type, board.getTurn(), plies) && !collection.has(board.getKey());
    } catch (Prover::OutOfBudget) {
        return false;
    }
}

Find searchGame(_TQUIZTYPE type, const Collection& collection) {
    const int maxStones = type == QUIZ_IVC ? kEarlyStones : kMaxStones;
    Table table;
    SelfPlay game(table);
    Find find;
    while (!find.flaw && game.board().getDolCnt() < maxStones && game.advance()) {
        if (!looksPromising(game.board(), type, collection)) continue;
        find.flaw = flawOf([&] {
            find.quiz = solve(type, game.board().getMinHashVal());
            table.writeToBooks(find.quiz.bookMoves());
            rehearse(find.quiz, table);
        });
    }
    return find;
}

std::vector<_TQUIZTYPE> wantedTypes(const Collection& collection) {
    std::vector<_TQUIZTYPE> types;
    for (_TQUIZTYPE type : kQuizTypes) {
        if (collection.wantedCount(type) > 0) types.push_back(type);
    }
    return types;
}

void reportProgress(const Collection& collection, int games, std::ostream& log) {
    log << games << " games:";
    for (_TQUIZTYPE type : kQuizTypes) {
        log << "  " << kivoQuizDB::getTableName(type) << ' ' << collection.count(type) << '/'
            << collection.count(type) + collection.wantedCount(type);
    }
    log << std::endl;
}

}  // namespace

std::vector<Quiz> generateQuizzes(const GeneratorOptions& options, std::ostream& log) {
    const int gamesPerRound = kGamesPerRoundAndPercent * options.percent;
    Collection collection(options.percent);
    std::map<std::pair<_TQUIZTYPE, Flaw>, int> dropped;

    for (int games = 0; !wantedTypes(collection).empty(); games += gamesPerRound) {
        const std::vector<_TQUIZTYPE> types = wantedTypes(collection);
        const auto typeOf = [&](int game) { return types[game % types.size()]; };
        const std::vector<Find> finds = mapTasks(gamesPerRound, options.workers, [&](int game) {
            engine::Random::seed(static_cast<std::uint64_t>(options.seed) << 32 | (games + game));
            return searchGame(typeOf(game), collection);
        });
        for (int game = 0; game < gamesPerRound; ++game) {
            const auto& [quiz, found] = finds[game];
            if (!found) continue;
            const Flaw flaw = *found == Flaw::None ? collection.add(quiz) : *found;
            if (flaw != Flaw::None) ++dropped[{typeOf(game), flaw}];
        }
        reportProgress(collection, games + gamesPerRound, log);
    }

    for (const auto& [reason, count] : dropped) {
        log << "dropped " << count << ' ' << kivoQuizDB::getTableName(reason.first) << ": "
            << describe(reason.second) << '\n';
    }
    return collection.numbered();
}

}  // namespace lab
