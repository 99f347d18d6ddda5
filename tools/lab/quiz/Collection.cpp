/*
 * Gathers quizzes against a fixed plan. _wanted holds how many are still missing for each kind,
 * colour and length, and add lowers it as it accepts a quiz and remembers its positions. wants and
 * longestWanted show what is still missing, and numbered sorts and numbers what has been kept.
 */
#include "lab/quiz/Collection.h"

#include <algorithm>

#include "lab/quiz/Solution.h"

using namespace KIVO;

namespace lab {
namespace {

struct Share {
    _TQUIZTYPE type;
    int plies;  ///< The last share of a kind takes all longer wins too.
    int perColour;
};

// The shares of a kind must stand in rising order of plies, because slotOf keeps the last one that
// fits.
constexpr Share kShares[] = {
    {QUIZ_VCF, 5, 150}, {QUIZ_VCF, 7, 220},  {QUIZ_VCF, 9, 220}, {QUIZ_VCF, 11, 170}, {QUIZ_VCF, 13, 120},
    {QUIZ_VCF, 15, 80}, {QUIZ_VCF, 17, 45},  {QUIZ_VCF, 19, 25}, {QUIZ_VCF, 21, 20},  {QUIZ_VCT, 7, 130},
    {QUIZ_VCT, 9, 160}, {QUIZ_VCT, 11, 130}, {QUIZ_VCT, 13, 70}, {QUIZ_VCT, 15, 35},  {QUIZ_IVC, 7, 40},
    {QUIZ_IVC, 9, 60},  {QUIZ_IVC, 11, 40},  {QUIZ_IVC, 13, 20},
};

// Tuples compare from left to right: the length decides first, then the choices, then the number
// of stones.
auto difficultyOf(const Quiz& quiz) {
    return std::tuple(quiz.data.step, quiz.choices, quiz.data.dcnt);
}

}  // namespace

Collection::Collection(int percent) {
    for (const Share& share : kShares) {
        for (TDOLTYPE colour : COLOURS)
            _wanted[{share.type, colour, share.plies}] = share.perColour * percent / 100;
    }
}

// A QUIZ_VCF win of 25 plies falls into the share of 21. A QUIZ_VCT win of 5 is below every share
// and gets plies 0, a slot that _wanted lacks, so wants refuses it.
Collection::Slot Collection::slotOf(_TQUIZTYPE type, TDOLTYPE colour, int plies) {
    int sharePlies = 0;
    for (const Share& share : kShares) {
        if (share.type == type && share.plies <= plies) sharePlies = share.plies;
    }
    return {type, colour, sharePlies};
}

bool Collection::wants(_TQUIZTYPE type, TDOLTYPE colour, int plies) const {
    const auto slot = _wanted.find(slotOf(type, colour, plies));
    return slot != _wanted.end() && slot->second > 0;
}

int Collection::longestWanted(_TQUIZTYPE type, TDOLTYPE colour) const {
    // Going down from the longest win finds the greatest length still open; 0 means that the kind
    // is complete for this colour.
    for (int plies = longestWin(type); plies > 0; plies -= 2) {
        if (wants(type, colour, plies)) return plies;
    }
    return 0;
}

int Collection::wantedCount(_TQUIZTYPE type) const {
    int total = 0;
    for (const auto& [slot, wanted] : _wanted) total += std::get<_TQUIZTYPE>(slot) == type ? wanted : 0;
    return total;
}

Flaw Collection::add(const Quiz& quiz) {
    const TDOLTYPE colour = colourToMove(quiz.data.dcnt);
    if (!wants(quiz.type, colour, quiz.data.step)) return Flaw::Surplus;
    // Besides being dull, a shared position would mix the rows of two quizzes that were rehearsed apart.
    if (std::ranges::any_of(quiz.bookMoves(), [&](const BookMove& move) { return has(move.position); }))
        return Flaw::Alike;

    for (const BookMove& move : quiz.bookMoves()) _positions.insert(likenessOf(move.position));
    // The check by wants above ensures that this slot exists and is above 0.
    --_wanted[slotOf(quiz.type, colour, quiz.data.step)];
    _quizzes[quiz.type].push_back(quiz);
    return Flaw::None;
}

std::vector<Quiz> Collection::numbered() const {
    std::vector<Quiz> all;
    // Each list is copied, so the collection keeps its order and can still grow.
    for (std::vector<Quiz> quizzes : _quizzes) {
        // Equally difficult quizzes stay in the order they were added, so the same additions give
        // the same numbers.
        std::ranges::stable_sort(quizzes, {}, difficultyOf);
        int number = 0;
        for (Quiz& quiz : quizzes) quiz.data.no = ++number;
        all.insert(all.end(), quizzes.begin(), quizzes.end());
    }
    return all;
}

}  // namespace lab
