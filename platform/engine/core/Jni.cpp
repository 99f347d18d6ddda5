/*
 * Calls static Java methods from native code. setVm() stores the machine, env() finds the calling
 * thread's environment in it, and StaticCall looks up a method, gathers its arguments as jvalues
 * and invokes it. Java exceptions are cleared on the way and come back as a false, null or empty
 * result.
 */
#include "engine/core/Jni.h"

#include <atomic>

#include "engine/core/Utf.h"

namespace engine::jni {
namespace {

std::atomic<JavaVM*> currentVm = nullptr;

/// Detaches a thread that env() attached: a machine does not let an attached thread end.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        // The thread may end after setVm() has replaced or cleared the machine; the old pointer is
        // then left alone.
        if (vm && vm == currentVm) vm->DetachCurrentThread();
    }
};

/// Whether the last JNI call went well. An exception is cleared, since no call may follow one.
bool succeeded(JNIEnv* env) {
    if (!env->ExceptionCheck()) return true;
    env->ExceptionClear();
    return false;
}

}  // namespace

void setVm(JavaVM* vm) {
    currentVm = vm;
}

JNIEnv* env() {
    JavaVM* const vm = currentVm;
    if (!vm) return nullptr;
    void* found = nullptr;
    if (vm->GetEnv(&found, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&found, nullptr) == JNI_OK) {
        // Constructed only in a thread that was attached here. One that was attached already gets
        // its environment from GetEnv() and is not detached by this code.
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(found);
}

// Strings cross as UTF-16, because JNI's "UTF" functions use a variant of UTF-8 that garbles emoji.
std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    return succeeded(env) ? toUtf8(std::u16string(units.begin(), units.end())) : std::string();
}

LocalRef<jstring> newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string text = toUtf16(utf8);
    const std::vector<jchar> units(text.begin(), text.end());
    const jstring created = env->NewString(units.data(), static_cast<jsize>(units.size()));
    return {env, succeeded(env) ? created : nullptr};
}

// _env is initialised before _class, which needs it. A failed class lookup leaves an exception
// pending, so it is cleared and the method lookup skipped; found() then stays false.
StaticCall::StaticCall(const char* className, const char* method, const std::string& signature)
    : _env(env()), _class(_env, _env ? _env->FindClass(className) : nullptr) {
    if (!_env || !succeeded(_env)) return;
    const jmethodID id = _env->GetStaticMethodID(_class.get(), method, signature.c_str());
    if (succeeded(_env)) _method = id;
}

void StaticCall::pass(std::string_view text) {
    // The jvalue holds only the raw handle. _strings owns the reference until the call object
    // goes, and when that vector grows, the moved LocalRef keeps the same handle.
    _arguments.push_back({.l = _strings.emplace_back(newString(_env, text)).get()});
}

bool StaticCall::invoke() {
    // Needs found() to be true, as callStatic() checks first: otherwise _env or _method is null.
    _env->CallStaticVoidMethodA(_class.get(), _method, _arguments.data());
    return succeeded(_env);
}

bool StaticCall::invoke(bool& result) {
    result = _env->CallStaticBooleanMethodA(_class.get(), _method, _arguments.data()) != JNI_FALSE;
    return succeeded(_env);
}

bool StaticCall::invoke(float& result) {
    result = _env->CallStaticFloatMethodA(_class.get(), _method, _arguments.data());
    return succeeded(_env);
}

bool StaticCall::invoke(std::string& result) {
    const jobject returned = _env->CallStaticObjectMethodA(_class.get(), _method, _arguments.data());
    // After an exception the returned handle must not be used, so this comes before the
    // conversion.
    if (!succeeded(_env)) return false;
    const LocalRef text(_env, static_cast<jstring>(returned));
    result = toString(_env, text.get());
    return true;
}

}  // namespace engine::jni
