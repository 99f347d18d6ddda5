#pragma once

#include <string>
#include <vector>

/// Hostile variations of a good input, the same on every run: every cut-off of it, copies with bytes
/// changed, and random bytes.
std::vector<std::string> damagedCopiesOf(const std::string& good);
