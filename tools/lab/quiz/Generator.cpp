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
/// A crowded board is a chore to read, which only a long win is worth.
constexpr int kMaxStones = 85;
constexpr int kBaseStones = 25;
constexpr int kStonesPerPly = 3;
/// Moves that are taken back count too.
constexpr int kMaxTurns = 200;
constexpr int kScoutBudget = 3000;

/// What one game yields: at most one quiz, so that no two look alike.
struct Find {
    Quiz quiz;
    std::optional<Flaw> flaw;  ///< Nothing when the game had no position worth a proof.
};

enum class Prospect { Open, Wanted, Decided };

/// A quick look at whether a position is a quiz that the collection wants, or else won by fours.
Prospect scout(const kivoBoard& board, _TQUIZTYPE type, const Collection& collection) {
    const auto guess = [&](_TQUIZTYPE kind, int maxPlies) {
        return Prover(attackOf(kind), kScoutBudget).guessShortestWin(board, maxPlies);
    };
    const auto isWanted = [&](int plies) {
        return collection.wants(type, board.getTurn(), plies) &&
               board.getDolCnt() <= kBaseStones + kStonesPerPly * plies && !hasFour(board) &&
               !collection.has(board.getKey());
    };
    try {
        if (const int plies = guess(QUIZ_VCF, longestWin(QUIZ_VCF))) {
            return type == QUIZ_VCF && isWanted(plies) ? Prospect::Wanted : Prospect::Decided;
        }
        if (type != QUIZ_VCF && isWanted(guess(type, collection.longestWanted(type, board.getTurn()))))
            return Prospect::Wanted;
    } catch (Prover::OutOfBudget) {
        // Too tangled to tell, and so to prove.
    }
    return Prospect::Open;
}

Find examine(const kivoBoard& board, _TQUIZTYPE type, Table& table, int seed) {
    Find find;
    find.flaw = flawOf([&] {
        find.quiz = solve(type, board.getMinHashVal());
        table.writeToBooks(find.quiz.bookMoves());
        rehearse(find.quiz, table, seed);
    });
    return find;
}

Find searchGame(_TQUIZTYPE type, const Collection& collection, int seed) {
    const int maxStones = type == QUIZ_IVC ? kEarlyStones : kMaxStones;
    Table table;
    SelfPlay game(table);
    for (int turn = 0; turn < kMaxTurns && game.board().getDolCnt() < maxStones && game.advance(); ++turn) {
        const Prospect prospect = scout(game.board(), type, collection);
        if (prospect == Prospect::Wanted) return examine(game.board(), type, table, seed);
        // Long wins turn up where both sides have survived short ones.
        if (prospect == Prospect::Decided) game.takeBack();
    }
    return {};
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

    const auto goesOn = [&](int games) { return options.games == 0 || games < options.games; };
    for (int games = 0; !wantedTypes(collection).empty() && goesOn(games); games += gamesPerRound) {
        const std::vector<_TQUIZTYPE> types = wantedTypes(collection);
        const auto typeOf = [&](int game) { return types[game % types.size()]; };
        const std::vector<Find> finds = mapTasks(gamesPerRound, options.workers, [&](int game) {
            engine::Random::seed(static_cast<std::uint64_t>(options.seed) << 32 | (games + game));
            return searchGame(typeOf(game), collection, options.seed);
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
