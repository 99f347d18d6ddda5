/*
 * Reads whole numbers from environment variables, with a default for unset ones, to set round
 * lengths and seed Dice repeatably; std::stoi throws on text without a leading number.
 */
#include "robustness/support/Round.h"

#include <cstdlib>
#include <string>

namespace {

int environmentNumber(const char* variable, int fallback) {
    const char* const value = std::getenv(variable);
    return value ? std::stoi(value) : fallback;
}

}  // namespace

int roundLength(const char* variable, int shortRound) {
    return environmentNumber(variable, shortRound);
}

Dice::Dice() : _engine(static_cast<unsigned>(environmentNumber("KIVO_SEED", 1))) {}
