// The libFuzzer program: kivo-fuzz --target=NAME [libFuzzer's options and folders].

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <span>

#include "engine/core/Log.h"
#include "fuzz/targets/FuzzTarget.h"

// libFuzzer's own byte mutator, which its runtime defines; it is declared here so that the custom
// mutator can fall back on it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// Never destroyed: libFuzzer leaves through exit(), when what a running game needs is partly gone.
fuzz::Target* target = nullptr;

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Cuts the text off at maxSize, adds no terminating zero and returns the number of bytes written,
// which is the new input size that libFuzzer expects.
std::size_t copyOut(std::string_view text, std::uint8_t* out, std::size_t maxSize) {
    return text.copy(reinterpret_cast<char*>(out), maxSize);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    engine::setLogSink([](engine::LogLevel, std::string_view, std::string_view) {});
    const std::span given(*arguments, static_cast<std::size_t>(*count));
    for (const fuzz::TargetEntry& entry : fuzz::kTargets) {
        // The whole argument has to match, so "--target=room" selects the room target and
        // "--target=roo" selects none. Without a match the program exits below, before an input
        // could reach the null target.
        if (std::ranges::count(given, std::string("--target=") + entry.name) == 0) continue;
        target = entry.make().release();
        return 0;
    }
    std::cerr << "kivo-fuzz: give --target=NAME, with the name of a folder of tests/fuzz/corpus\n";
    std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(textOf(data, size));
    // libFuzzer knows nothing of GoogleTest failures; aborting makes it treat the input as a crash
    // and keep it.
    if (testing::Test::HasFailure()) std::abort();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // Seeds divisible by 3, such as 9, change raw bytes; seeds 10 and 11 change script lines, with
    // the input as its own donor.
    if (seed % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    std::minstd_rand random(seed);
    return copyOut(fuzz::mutateScript(textOf(data, size), textOf(data, size), random), data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize,
                                                 const std::uint8_t* second, std::size_t secondSize,
                                                 std::uint8_t* out, std::size_t maxSize, unsigned seed) {
    std::minstd_rand random(seed);
    return copyOut(fuzz::mutateScript(textOf(first, firstSize), textOf(second, secondSize), random), out,
                   maxSize);
}
