#pragma once

#include "lab/quiz/Table.h"

namespace lab {

/// Plays a quiz as the game would, with the table's books, under each of the eight flips: sets it up, takes
/// the hint, proves the hinted move, and plays on until the computer's replies say that it is solved. Answers
/// the largest share of its time that a reply took, in processor time. The computer's random choices follow
/// the seed and the position alone, so that a check meets the same ones as the collection did. Throws a
/// `Flaw` or a `Prover::OutOfBudget`.
double rehearse(const Quiz& quiz, Table& table, int seed);

}  // namespace lab
