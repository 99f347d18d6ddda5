#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "lab/quiz/Quiz.h"

namespace lab {

/// The quizzes found so far, and how many of each kind, colour and length are still wanted.
class Collection {
public:
    /// Wants that share of the full collection, rounded down for each length.
    explicit Collection(int percent);

    bool wants(_TQUIZTYPE type, KIVO::TDOLTYPE colour, int plies) const;
    /// The longest win that is wanted; 0 for none.
    int longestWanted(_TQUIZTYPE type, KIVO::TDOLTYPE colour) const;
    int wantedCount(_TQUIZTYPE type) const;
    int count(_TQUIZTYPE type) const { return static_cast<int>(_quizzes[type].size()); }

    /// Whether a quiz or one of its lines has the position, or one like it.
    bool has(const PositionKey& position) const { return _positions.contains(likenessOf(position)); }

    /// Takes a quiz, or answers why not.
    Flaw add(const Quiz& quiz);

    /// All quizzes, each kind numbered from easy to hard.
    std::vector<Quiz> numbered() const;

private:
    using Slot = std::tuple<_TQUIZTYPE, KIVO::TDOLTYPE, int>;

    static Slot slotOf(_TQUIZTYPE type, KIVO::TDOLTYPE colour, int plies);

    std::map<Slot, int> _wanted;
    std::array<std::vector<Quiz>, QUIZ_TYPE_COUNT> _quizzes;
    std::unordered_set<std::string> _positions;
};

}  // namespace lab
