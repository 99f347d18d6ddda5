#include "engine/core/Random.h"

#include <atomic>
#include <random>

namespace engine {
namespace {

std::atomic<std::uint64_t>& counter() {
    static std::atomic<std::uint64_t> value = [] {
        std::random_device device;
        return std::uint64_t{device()} << 32 | device();
    }();
    return value;
}

}  // namespace

void Random::seed(std::uint64_t seed) {
    counter() = seed;
}

// SplitMix64: its state is a plain counter, so one atomic addition makes it safe on any thread.
std::uint32_t Random::next() {
    constexpr std::uint64_t kStep = 0x9e3779b97f4a7c15;
    std::uint64_t bits = counter().fetch_add(kStep, std::memory_order_relaxed) + kStep;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int Random::below(int count) {
    return count > 0 ? static_cast<int>(std::uint64_t{next()} * static_cast<std::uint64_t>(count) >> 32) : 0;
}

float Random::unit() {
    return static_cast<float>(next() >> 8) * 0x1p-24f;
}

}  // namespace engine
