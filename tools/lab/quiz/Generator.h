#pragma once

#include <iosfwd>
#include <vector>

#include "lab/quiz/Quiz.h"

namespace lab {

struct GeneratorOptions {
    int seed = 1;
    int percent = 100;  ///< Of the full collection.
    int workers = 1;    ///< Changes the time taken and nothing else.
    int games =
        0;  ///< Stops after about this many games although the collection is not full; 0 for no limit.
};

/// Plays games until the collection is full, and answers its quizzes, numbered. Progress, and at the end what
/// was dropped and why, goes to the log.
std::vector<Quiz> generateQuizzes(const GeneratorOptions& options, std::ostream& log);

}  // namespace lab
