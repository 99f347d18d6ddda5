/*
 * Replays the stored corpus of each fuzz target as an ordinary parameterised test, then runs a
 * limited number of altered inputs. One target object takes all inputs of its test in turn, so it
 * has to reset itself at the start of each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "fuzz/targets/FuzzTarget.h"
#include "support/DamagedInput.h"

namespace {

class Corpus : public testing::TestWithParam<fuzz::TargetEntry> {
protected:
    /// The seeds, and every input with which the fuzzer has found a fault, in the order of their names.
    static std::vector<std::string> inputs() {
        namespace fs = std::filesystem;
        std::vector<fs::path> paths(fs::directory_iterator(fs::path(KIVO_CORPUS_DIR) / GetParam().name), {});
        // Directory order is unspecified. Sorting makes the fixed random seed below pick the same
        // files each time.
        std::ranges::sort(paths);
        std::vector<std::string> contents;
        for (const fs::path& path : paths) contents.push_back(engine::files::read(path.native()).value());
        return contents;
    }

    void run(const std::string& input) {
        SCOPED_TRACE("the input:\n" + input);
        _target->run(input);
    }

private:
    std::unique_ptr<fuzz::Target> _target = GetParam().make();
};

TEST_P(Corpus, KeepsTheInvariantsAsItIsAndMutated) {
    const std::vector<std::string> corpus = inputs();
    ASSERT_FALSE(corpus.empty());
    for (const std::string& input : corpus) run(input);

    std::minstd_rand random(1);
    // Returns a copy, since the list passed in may be a temporary.
    const auto anyOf = [&](const std::vector<std::string>& texts) { return texts[random() % texts.size()]; };
    for (int round = 0; round < GetParam().quickRounds && !HasFailure(); ++round) {
        const std::string input = anyOf(corpus);
        const std::string donor = anyOf(corpus);
        // Rounds 0, 4, 8 and so on take a damaged copy, so 40 rounds give 10 damaged inputs and 30
        // mutated scripts.
        run(round % 4 == 0 ? anyOf(damagedCopiesOf(input)) : fuzz::mutateScript(input, donor, random));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(fuzz::kTargets),
                         [](const auto& test) { return test.param.name; });

}  // namespace
