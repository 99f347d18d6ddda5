/*
 * Makes damaged copies of a valid input from a fixed seed, so that a failure can be repeated.
 */
#include "support/DamagedInput.h"

#include <random>

std::vector<std::string> damagedCopiesOf(const std::string& good) {
    constexpr int kRounds = 300;
    std::minstd_rand random(1);
    std::vector<std::string> copies;
    // "abc" gives "", "a" and "ab".
    for (std::size_t length = 0; length < good.size(); ++length) copies.push_back(good.substr(0, length));

    for (int round = 0; round < kRounds; ++round) {
        // Bytes from the input itself are the likeliest to mean something to its parser.
        std::string& changed = copies.emplace_back(good);
        // Round 0 replaces one byte, round 3 up to four, and round 4 one again. The input must not
        // be empty, as its size is the divisor.
        for (int i = 0; i <= round % 4; ++i) {
            const char replacement = good[random() % good.size()];
            changed[random() % good.size()] = replacement;
        }
        std::string& noise = copies.emplace_back(random() % 100, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
    }
    return copies;
}
