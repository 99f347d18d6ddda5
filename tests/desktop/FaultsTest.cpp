/*
 * Checks that desktop::stopOnFault, set as the terminate handler, turns whatever escapes a thread
 * into one line on stderr and a failing exit code.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <thread>

#include "desktop/Faults.h"

namespace {

TEST(FaultsDeathTest, WhatEndsTheGameOnAnyThreadSaysItsOneLine) {
    // This style starts the test program afresh for the child process, which a test that creates
    // threads needs.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* line;
        std::function<void()> fault;
    } cases[] = {
        {"kivo: the books are gone\n", [] { throw std::runtime_error("the books are gone"); }},
        {"kivo: out of memory\n", [] { throw std::bad_alloc(); }},
        {"kivo: stopped by an unknown fault\n", [] { throw 7; }},
        {"kivo: stopped\n", [] { std::terminate(); }},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                std::set_terminate(desktop::stopOnFault);
                std::thread(c.fault).join();
            },
            testing::ExitedWithCode(EXIT_FAILURE), testing::Eq(c.line));
    }
}

}  // namespace
