#pragma once

#include <cstdint>

namespace lab {

/// The node count of a fixed set of searches: it changes with how the computer plays, and with nothing else.
std::int64_t searchSignature();

}  // namespace lab
