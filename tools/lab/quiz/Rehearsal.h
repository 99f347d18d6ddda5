#pragma once

#include "lab/quiz/Table.h"

namespace lab {

/// Plays a quiz as the game would, with the table's books, under each of the eight flips: sets it up, takes
/// the hint, proves the hinted move, and plays on until the computer's replies say that it is solved. Answers
/// the largest share of its time that a reply took, in processor time. Throws a `Flaw` or a
/// `Prover::OutOfBudget`.
double rehearse(const Quiz& quiz, Table& table);

}  // namespace lab
