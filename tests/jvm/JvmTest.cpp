/*
 * Starts one Java machine for the whole test process, lets a Java class load the library into it,
 * and fetches the calls that the Java side noted.
 */
#include "JvmTest.h"

#include <vector>

#include "engine/core/Jni.h"

void JvmTest::SetUpTestSuite() {
    if (engine::jni::env()) return;  // A process can have only one machine, ever.

    // The options keep bare pointers into these strings, which therefore have to live until the
    // machine is created. They are not literals because JavaVMOption wants a writable char*.
    std::string texts[] = {"-Xcheck:jni",
                           "-Xint",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData",
                           "--enable-native-access=ALL-UNNAMED",
                           "-Djava.class.path=" KIVO_TEST_JAR};
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* created = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, &created, &arguments), JNI_OK);

    // By hand, because the library learns of the machine only by being loaded.
    auto* const env = static_cast<JNIEnv*>(created);
    const jclass calls = env->FindClass(kCallsClass);
    ASSERT_NE(calls, nullptr);
    const jmethodID load = env->GetStaticMethodID(calls, "loadLibrary", "(Ljava/lang/String;)V");
    env->CallStaticVoidMethod(calls, load, env->NewStringUTF(KIVO_LIBRARY));
    // Prints and clears the exception of a failed load, so the cause is in the log before the
    // check below fails.
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    ASSERT_EQ(engine::jni::env(), env);
}

std::string JvmTest::takeJavaCalls() {
    // The fallback has no parentheses, so it cannot be mistaken for a list of calls.
    return engine::jni::callStatic<std::string>(kCallsClass, "take").value_or("no answer");
}
