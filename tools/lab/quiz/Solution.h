#pragma once

#include "lab/quiz/Prover.h"
#include "lab/quiz/Quiz.h"

namespace lab {

/// The most stones of a `QUIZ_IVC` position.
inline constexpr int kEarlyStones = 13;

/// The longest win that a quiz of the kind may have.
int longestWin(_TQUIZTYPE type);

/// The attack that solves a quiz of the kind.
Prover::Attack attackOf(_TQUIZTYPE type);

/// A prover for the kind, with the budget of one quiz.
Prover proverFor(_TQUIZTYPE type);

/// Proves the position of a key, as the game rebuilds it, to be a quiz of the kind, and works out its lines.
/// Throws a `Flaw` or a `Prover::OutOfBudget`.
Quiz solve(_TQUIZTYPE type, const boardHashData& key);

/// The flaw that the work throws, if any.
template <class Work>
Flaw flawOf(Work work) {
    try {
        work();
        return Flaw::None;
    } catch (Flaw flaw) {
        return flaw;
    } catch (Prover::OutOfBudget) {
        return Flaw::TooHard;
    }
}

}  // namespace lab
