#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "lab/core/Arguments.h"

namespace lab {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& log;  ///< Progress and errors.
};

/// Runs the command that the words name, and answers the program's exit status.
int run(std::vector<std::string> words, Streams streams);

// The commands, one to a file. A command fails by throwing.
void marks(Arguments& arguments, Streams streams);
void move(Arguments& arguments, Streams streams);
void match(Arguments& arguments, Streams streams);
void quizzes(Arguments& arguments, Streams streams);
void checkQuizzes(Arguments& arguments, Streams streams);
void signature(Arguments& arguments, Streams streams);
void speed(Arguments& arguments, Streams streams);
void wins(Arguments& arguments, Streams streams);

}  // namespace lab
