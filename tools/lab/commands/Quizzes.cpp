/*
 * Reads the options of the two archive commands and passes the work to the generator or the audit.
 * Both take the archive's path last, because that also closes the argument list.
 */
#include <ostream>

#include "lab/commands/Commands.h"
#include "lab/core/Signature.h"
#include "lab/quiz/Archive.h"
#include "lab/quiz/Audit.h"
#include "lab/quiz/Generator.h"

namespace lab {
namespace {

int takeWorkers(Arguments& arguments) {
    constexpr int kMaxWorkers = 256;
    return arguments.integer("--jobs", 1, kMaxWorkers).value_or(1);
}

std::string takeArchive(Arguments& arguments) {
    // Takes the first word left, so an option read after this would be mistaken for the path or
    // refused by `finish`.
    std::string path = Arguments::required(arguments.word(), "the archive");
    arguments.finish();
    return path;
}

}  // namespace

void quizzes(Arguments& arguments, Streams streams) {
    const GeneratorOptions options{.seed = arguments.seed(),
                                   .percent = arguments.integer("--percent", 1, 100).value_or(100),
                                   .workers = takeWorkers(arguments)};
    const std::string path = takeArchive(arguments);
    // Checked before the generation starts, so that a bad path fails before that work is spent.
    requireWritable(path);

    const std::vector<Quiz> found = generateQuizzes(options, streams.log);
    writeArchive(path, found, searchSignature());
    streams.out << "wrote " << found.size() << " quizzes to " << path << '\n';
}

void checkQuizzes(Arguments& arguments, Streams streams) {
    const AuditOptions options{.every = arguments.integer("--every", 1, 1'000'000).value_or(1),
                               .seed = arguments.seed(),
                               .workers = takeWorkers(arguments)};
    const std::string path = takeArchive(arguments);

    if (const int flaws = auditArchive(path, options, streams.out, streams.log); flaws > 0) {
        // Throwing is how a command reports failure: `run` logs the count and answers status 1.
        throw std::runtime_error("flaws found: " + std::to_string(flaws));
    }
}

}  // namespace lab
