#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// The length of a round: the value of an environment variable, or else that of the short round.
int roundLength(const char* variable, int shortRound);

/// The chance of a round, seeded by KIVO_SEED. It is apart from the game's own, which other threads draw on.
class Dice {
public:
    Dice();

    /// Uniform in 0 .. count - 1.
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(_engine); }
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(_engine); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class Range>
    auto& pick(Range& range) {
        return range[below(static_cast<int>(std::size(range)))];
    }

private:
    std::mt19937 _engine;
};
