/*
 * Runs native code against a simulated Java VM: handlers defined by class, name and signature
 * answer callStatic, and linked natives are entered through callNative. A failed lookup shows in
 * the return value. The last test splits locale names into language and country.
 */
#include <gmock/gmock.h>

#include <thread>

#include "java/VirtualMachine.h"
#include "support/DeviceTest.h"

namespace java {
namespace {

using engine::jni::callStatic;
using VirtualMachineTest = DeviceTest;

TEST_F(VirtualMachineTest, CarriesEveryTypeBothWaysOnAnyThread) {
    javaVm.define("a/B", "join",
                  [](int number, const std::string& text, bool flag, float real, std::string last) {
                      return std::to_string(number) + text + std::to_string(flag) +
                             std::to_string(int(real * 2)) + last;
                  });
    javaVm.define("a/B", "negate", [](float number) { return -number; });
    // Shares its name with the handler above. The parameter type keeps them apart, so neither
    // replaces the other.
    javaVm.define("a/B", "negate", [](bool flag) { return !flag; });

    const auto callAll = [] {
        // 1.5 doubled gives the final 3, true gives the 1 before it, and the emoji takes a
        // surrogate pair in Java's UTF-16.
        EXPECT_EQ(callStatic<std::string>("a/B", "join", -4, "오😀", true, 1.5f, std::string()), "-4오😀13");
        EXPECT_EQ(callStatic<float>("a/B", "negate", 0.5f), -0.5f);
        EXPECT_EQ(callStatic<bool>("a/B", "negate", true), false);
    };
    // Joins at the end of the test, so both threads may be calling at the same time.
    const std::jthread other(callAll);
    callAll();
}

TEST_F(VirtualMachineTest, AMethodIsFoundOnlyByItsClassNameAndSignature) {
    javaVm.define("a/B", "run", [](int) {});
    EXPECT_FALSE(callStatic("a/C", "run", 1));
    EXPECT_FALSE(callStatic("a/B", "walk", 1));
    EXPECT_FALSE(callStatic("a/B", "run", "text"));
    // The return type is part of the signature: run returns nothing, so asking it for a bool finds
    // no method.
    EXPECT_EQ(callStatic<bool>("a/B", "run", 1), std::nullopt);
    EXPECT_TRUE(callStatic("a/B", "run", 1));

    javaVm.removeClass("a/B");
    EXPECT_FALSE(callStatic("a/B", "run", 1));
    engine::jni::setVm(nullptr);
    EXPECT_FALSE(callStatic("a/B", "run", "text"));
}

TEST_F(VirtualMachineTest, CallsLinkedNativesAndCountsTheirReferences) {
    // The unary plus turns the lambda into a plain function pointer, which works only while it
    // captures nothing.
    javaVm.linkNative(
        "a/B", "native", +[](JNIEnv* env, jclass, jstring text, jboolean flag) {
            callStatic("a/B", "back", engine::jni::toString(env, text), flag != JNI_FALSE);
        });
    std::string received;
    javaVm.define("a/B", "back", [&](const std::string& text, bool flag) {
        received = flag ? text : "";
        EXPECT_EQ(javaVm.localReferenceCount(), 4u);  // A class and a string, each way.
    });

    EXPECT_TRUE(javaVm.callNative("a/B", "native", "item", true));
    EXPECT_EQ(received, "item");
    EXPECT_FALSE(javaVm.callNative("a/B", "native", 1));
    EXPECT_FALSE(javaVm.callNative("a/B", "other"));
}

TEST(DeviceProfile, TakesLanguageAndCountryFromTheLocale) {
    // Whatever follows a dot or @ is dropped. C, POSIX and an empty name fall back to en without a
    // country.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt/BR"}, {"de_DE@euro", "de/DE"}, {"ko", "ko/"},
        {"C.UTF-8", "en/"},       {"POSIX", "en/"},        {"", "en/"}};
    for (const auto& [locale, expected] : cases) {
        DeviceProfile profile;
        profile.setLocale(locale);
        EXPECT_EQ(profile.language + '/' + profile.country, expected);
    }
}

}  // namespace
}  // namespace java
