#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/JniSignature.h"

/// Calls into the application's Java side, from any thread.
namespace engine::jni {

/// Names the virtual machine that loaded the library; null when there is none.
void setVm(JavaVM* vm);

/// The calling thread's environment, attaching the thread until it ends. Null without a machine.
JNIEnv* env();

/// Owns a local reference.
template <class Handle>
class LocalRef {
public:
    LocalRef(JNIEnv* env, Handle handle) : _env(env), _handle(handle) {}
    LocalRef(LocalRef&& other) noexcept : _env(other._env), _handle(std::exchange(other._handle, nullptr)) {}
    ~LocalRef() {
        if (_handle) _env->DeleteLocalRef(_handle);
    }

    Handle get() const { return _handle; }
    explicit operator bool() const { return _handle != nullptr; }

private:
    JNIEnv* _env;
    Handle _handle;
};

/// The UTF-8 text of a Java string; empty for null.
std::string toString(JNIEnv* env, jstring text);
LocalRef<jstring> newString(JNIEnv* env, std::string_view utf8);

/// One call of a static method, with the local references that it needs. See callStatic().
class StaticCall {
public:
    StaticCall(const char* className, const char* method, const std::string& signature);

    bool found() const { return _method != nullptr; }

    void pass(bool value) { _arguments.push_back({.z = value}); }
    void pass(int value) { _arguments.push_back({.i = value}); }
    void pass(float value) { _arguments.push_back({.f = value}); }
    void pass(const char* text) { pass(std::string_view(text)); }
    void pass(std::string_view text);

    /// Each is false when the method threw.
    bool invoke();
    bool invoke(bool& result);
    bool invoke(float& result);
    bool invoke(std::string& result);

private:
    JNIEnv* _env;
    LocalRef<jclass> _class;
    jmethodID _method = nullptr;
    std::vector<jvalue> _arguments;
    std::vector<LocalRef<jstring>> _strings;
};

/// Calls the static method whose signature follows from the C++ types (see typeCode()).
/// A void method answers whether it ran; any other answers its result, or nothing when the method is
/// missing or threw: `callStatic<std::string>(kClass, "getPrice", id).value_or("")`.
template <class Result = void, class... Arguments>
auto callStatic(const char* className, const char* method, const Arguments&... arguments) {
    StaticCall call(className, method, signatureOf<Result, const Arguments&...>());
    if (call.found()) (call.pass(arguments), ...);
    if constexpr (std::is_void_v<Result>) {
        return call.found() && call.invoke();
    } else {
        Result result{};
        return call.found() && call.invoke(result) ? std::optional(std::move(result)) : std::nullopt;
    }
}

}  // namespace engine::jni
