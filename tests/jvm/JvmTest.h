#pragma once

#include <gtest/gtest.h>

#include <string>

/// Runs with libkivo.so loaded by a real, checking Java machine that has the classes of this folder.
/// A native method is called like any other, with engine::jni::callStatic(): the machine then finds it
/// in the library by its exported name.
class JvmTest : public testing::Test {
protected:
    static constexpr const char* kCallsClass = "probe/Calls";

    static void SetUpTestSuite();

    /// What the Java methods noted since the last time: "first(1,text)second()".
    static std::string takeJavaCalls();
};
