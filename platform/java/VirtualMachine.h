#pragma once

#include <jni.h>

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "engine/core/Jni.h"

namespace java {

/// What crosses the boundary: nothing, boolean, int, float or String.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

/// Stands where a phone has its Java machine: a real JavaVM and JNIEnv in front of static methods that
/// are written in C++. Any thread may call in either direction; a method runs on its caller's thread.
/// Misuse of a reference ends the process, as it does on a checking machine.
class VirtualMachine {
public:
    VirtualMachine();
    ~VirtualMachine();

    JavaVM* vm();
    JNIEnv* env();

    /// Adds or replaces a static method, and with its first method a class. The signature follows from
    /// the callable's types: bool, int, float, std::string, and void as a result.
    template <class Callable>
    void define(const std::string& className, const std::string& name, Callable callable) {
        defineTyped(className, name, std::function(std::move(callable)));
    }

    /// Makes the class and its methods unknown. Whoever defined methods calls it before going away.
    void removeClass(const std::string& className);

    /// Tells the machine where the library has a class's native method.
    template <class... Parameters>
    void linkNative(const std::string& className, const std::string& name,
                    void (*function)(JNIEnv*, jclass, Parameters...)) {
        setNative(className, name, function);
    }

    /// Calls a native method on this thread; false when none of these parameter types was linked.
    /// A text arrives as jstring, a bool as jboolean, an int as jint and nullptr as a null jobject.
    template <class... Arguments>
    bool callNative(const std::string& className, const std::string& name, const Arguments&... arguments) {
        using Function = void (*)(JNIEnv*, jclass, decltype(handleOf(toJava(arguments)))...);
        const std::any native = findNative(className, name);
        const Function* const function = std::any_cast<Function>(&native);
        if (function) (*function)(env(), classReference(className).get(), handleOf(toJava(arguments))...);
        return function != nullptr;
    }

    /// The local references that have been made and not deleted. Between calls, any is a leak.
    std::size_t localReferenceCount() const;

private:
    using Body = std::function<Value(std::span<const Value>)>;
    class Runtime;

    template <class Result, class... Parameters>
    void defineTyped(const std::string& className, const std::string& name,
                     std::function<Result(Parameters...)> function) {
        defineMethod(className, name, engine::jni::signatureOf<Result, Parameters...>(),
                     [function = std::move(function)](std::span<const Value> arguments) {
                         return apply(function, arguments, std::index_sequence_for<Parameters...>());
                     });
    }

    template <class Result, class... Parameters, std::size_t... Index>
    static Value apply(const std::function<Result(Parameters...)>& function,
                       [[maybe_unused]] std::span<const Value> arguments, std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(std::get<std::remove_cvref_t<Parameters>>(arguments[Index])...);
            return {};
        } else {
            return function(std::get<std::remove_cvref_t<Parameters>>(arguments[Index])...);
        }
    }

    static jboolean toJava(bool value) { return value; }
    static jint toJava(int value) { return value; }
    static jobject toJava(std::nullptr_t) { return nullptr; }
    engine::jni::LocalRef<jstring> toJava(const char* text) { return engine::jni::newString(env(), text); }
    engine::jni::LocalRef<jstring> toJava(std::string_view text) {
        return engine::jni::newString(env(), text);
    }

    template <class Plain>
    static Plain handleOf(const Plain& value) {
        return value;
    }
    static jstring handleOf(const engine::jni::LocalRef<jstring>& text) { return text.get(); }

    void defineMethod(const std::string& className, const std::string& name, const std::string& signature,
                      Body body);
    void setNative(const std::string& className, const std::string& name, std::any function);
    std::any findNative(const std::string& className, const std::string& name) const;
    engine::jni::LocalRef<jclass> classReference(const std::string& className);

    std::unique_ptr<Runtime> _runtime;
};

}  // namespace java
