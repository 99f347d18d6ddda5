/*
 * Finds the command named by the first word in a table, hands it the remaining words, and turns
 * whatever standard exception it throws into a log message and an exit status. The same table
 * supplies the help text, so a command is reachable and documented through one row.
 */
#include "lab/commands/Commands.h"

#include <algorithm>
#include <ostream>

#include "_common/Singleton.h"

namespace lab {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;

struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    void (*run)(Arguments&, Streams);
};

constexpr Command kCommands[] = {
    {"marks", "", "for each record, the points forbidden to black", marks},
    {"move", "--level N [--seed S] [--seconds T]", "for each record, \"point finishSteps depth nodes\"",
     move},
    {"match", "A B --games N [--seed S] [--seconds T]", "level against level, colours alternating", match},
    {"quizzes", "ARCHIVE [--seed S] [--percent P] [--jobs N]",
     "makes the data archive: quizzes from self-play, and the books", quizzes},
    {"check-quizzes", "ARCHIVE [--every N] [--seed S] [--jobs N]",
     "proves each quiz again and plays it under all eight flips", checkQuizzes},
    {"signature", "", "the node count of a fixed search, which a refactoring must not change", signature},
    {"speed", "[moves|nodes|breaks|clear|stops|game]",
     "the benchmarks; a whole game takes minutes and runs only if named", speed},
    {"wins", "[--positions N] [--seed S] [--seconds T]", "how often level 6 keeps a win by fours", wins},
};

void printUsage(std::ostream& out) {
    out << "usage: kivo-lab COMMAND\n\n";
    for (const Command& command : kCommands) {
        // The space depends on the usage text, so a command without arguments, such as "marks",
        // gets no trailing blank.
        out << "  " << command.name << (command.usage.empty() ? "" : " ") << command.usage << "\n      "
            << command.summary << '\n';
    }
    out << "\nRecords are read from standard input, one to a line: two hexadecimal digits, column and row, "
           "for\n"
           "each move. Levels run from 0 to 6, and T replaces their time limit.\n";
}

void dispatch(Arguments arguments, Streams streams) {
    // Taking the name here leaves the command only its own words. With no words at all this throws
    // a UsageError, which ends in status 2, while asking for help ends in status 0.
    const std::string name = Arguments::required(arguments.word(), "the command");
    if (name == "--help" || name == "help") return printUsage(streams.out);
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw UsageError("unknown command \"" + name + '"');
    command->run(arguments, streams);
}

}  // namespace

int run(std::vector<std::string> words, Streams streams) {
    int status = 0;
    try {
        dispatch(Arguments(std::move(words)), streams);
    } catch (const UsageError& error) {
        streams.log << "kivo-lab: " << error.what() << "\n\n";
        printUsage(streams.log);
        status = kBadUsage;
    } catch (const std::exception& error) {
        streams.log << "kivo-lab: " << error.what() << '\n';
        status = kFailure;
    }
    // Must follow the dispatch: by now the command's locals are gone, and a Player's destructor
    // still uses the node table singleton.
    destroySingletons();
    return status;
}

}  // namespace lab
