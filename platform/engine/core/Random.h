#pragma once

#include <cstdint>

namespace engine {

/// The one source of chance, for any thread. Seeded by the system until a test or a tool seeds it. Not for
/// keys.
class Random {
public:
    Random() = delete;

    static void seed(std::uint64_t seed);

    /// 32 uniform bits.
    static std::uint32_t next();

    /// Uniform in 0 .. count - 1; 0 when count is not positive.
    static int below(int count);

    /// Uniform in low .. high, both included.
    static int between(int low, int high) { return low + below(high - low + 1); }

    /// Uniform in [0, 1).
    static float unit();
};

}  // namespace engine
