#pragma once

#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One way by which bytes from outside get into the game or the server. Only one target exists at a time.
class Target {
public:
    virtual ~Target() = default;

    /// Feeds in one input, whatever ran before it. A broken invariant is a GoogleTest failure.
    virtual void run(std::string_view input) = 0;
};

/// A target that has the surroundings of a test fixture.
template <class Fixture>
class TargetOn : public Target, public Fixture {
    void TestBody() final {}
};

std::unique_ptr<Target> makeRoomTarget();
std::unique_ptr<Target> makeApiTarget();
std::unique_ptr<Target> makeSavesTarget();
std::unique_ptr<Target> makeBooksTarget();
std::unique_ptr<Target> makeCloudTarget();
std::unique_ptr<Target> makeServerTarget();

struct TargetEntry {
    /// Also that of its folder in the corpus.
    const char* name;
    std::unique_ptr<Target> (*make)();
    /// How many mutated inputs the ordinary tests can afford.
    int quickRounds;
};

inline constexpr std::array<TargetEntry, 6> kTargets{{
    {"room", makeRoomTarget, 40},
    {"api", makeApiTarget, 40},
    {"saves", makeSavesTarget, 20},
    {"books", makeBooksTarget, 200},
    {"cloud", makeCloudTarget, 200},
    {"server", makeServerTarget, 500},
}};

/// Most inputs are scripts, with a step on each line. A step that a target does not know does nothing.
struct Step {
    explicit Step(std::string_view line);

    /// The number with which `rest` begins, brought into 0 .. count - 1.
    int choice(int count) const;

    /// The line up to its first space, and after it.
    std::string word;
    std::string rest;
};

std::vector<Step> stepsOf(std::string_view script);

/// `input` with a few lines moved, dropped or taken from `donor`, or values replaced by extreme ones. Unlike
/// changed bytes, that mostly gets past the parsers to what lies behind them.
std::string mutateScript(std::string_view input, std::string_view donor, std::minstd_rand& random);

bool isUtf8(const std::string& text);

}  // namespace fuzz
