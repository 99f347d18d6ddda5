#include "java/VirtualMachine.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Utf.h"
#include "java/LocalReferences.h"

namespace java {
namespace {

/// Whether a failed look-up has thrown on this thread.
thread_local bool exceptionPending = false;

std::nullptr_t throwLookUpError() {
    exceptionPending = true;
    return nullptr;
}

}  // namespace

/// The two JNI interfaces, with the entries that the engine's JNI helper uses, and what stands behind them.
class VirtualMachine::Runtime : public JNIEnv, public JavaVM {
public:
    struct Method {
        std::string signature;
        Body body;
    };

    Runtime() {
        static const JNINativeInterface_ kEnvFunctions = envFunctions();
        static const JNIInvokeInterface_ kVmFunctions = vmFunctions();
        JNIEnv::functions = &kEnvFunctions;
        JavaVM::functions = &kVmFunctions;
    }

    LocalReferences references;

    std::mutex mutex;  ///< Guards the three below.
    /// Only grows, so that a method id stays good when its method is replaced during a call.
    std::deque<Method> methods;
    /// By class name, then by method name followed by signature.
    std::map<std::string, std::map<std::string, Method*>> classes;
    std::map<std::pair<std::string, std::string>, std::any> natives;

private:
    static Runtime& of(JNIEnv* env) {
        if (exceptionPending) fatalMisuse("call with an exception pending");
        return *static_cast<Runtime*>(env);
    }

    static JNIInvokeInterface_ vmFunctions() {
        JNIInvokeInterface_ table{};
        // Every thread counts as attached.
        table.GetEnv = [](JavaVM* vm, void** env, jint) -> jint {
            *env = static_cast<JNIEnv*>(static_cast<Runtime*>(vm));
            return JNI_OK;
        };
        return table;
    }

    static JNINativeInterface_ envFunctions() {
        JNINativeInterface_ table{};
        table.FindClass = findClass;
        table.GetStaticMethodID = findMethod;
        table.CallStaticVoidMethodA = call<void, std::monostate>;
        table.CallStaticBooleanMethodA = call<jboolean, bool>;
        table.CallStaticFloatMethodA = call<jfloat, float>;
        table.CallStaticObjectMethodA = call<jobject, std::string>;
        table.NewString = newString;
        table.GetStringLength = stringLength;
        table.GetStringRegion = stringRegion;
        table.DeleteLocalRef = [](JNIEnv* env, jobject object) {
            static_cast<Runtime*>(env)->references.remove(object);
        };
        table.ExceptionCheck = [](JNIEnv*) -> jboolean { return exceptionPending; };
        table.ExceptionClear = [](JNIEnv*) { exceptionPending = false; };
        return table;
    }

    static jclass findClass(JNIEnv* env, const char* name) {
        Runtime& self = of(env);
        const std::scoped_lock lock(self.mutex);
        return self.classes.contains(name) ? self.references.addClass(name) : throwLookUpError();
    }

    static jmethodID findMethod(JNIEnv* env, jclass type, const char* name, const char* signature) {
        Runtime& self = of(env);
        const std::scoped_lock lock(self.mutex);
        const auto owner = self.classes.find(self.references.className(type));
        if (owner == self.classes.end()) return throwLookUpError();
        const auto method = owner->second.find(std::string(name) + signature);
        return method == owner->second.end() ? throwLookUpError()
                                             : reinterpret_cast<jmethodID>(method->second);
    }

    template <class JavaResult, class Result>
    static JavaResult call(JNIEnv* env, jclass, jmethodID id, const jvalue* arguments) {
        Runtime& self = of(env);
        const Method& method = *reinterpret_cast<const Method*>(id);
        const Value result = method.body(self.decode(method.signature, arguments));
        if (!std::holds_alternative<Result>(result)) fatalMisuse("call for the wrong type of result");

        if constexpr (std::is_same_v<Result, std::string>) {
            return self.references.addString(engine::toUtf16(std::get<Result>(result)));
        } else if constexpr (!std::is_void_v<JavaResult>) {
            return std::get<Result>(result);
        }
    }

    std::vector<Value> decode(std::string_view signature, const jvalue* argument) const {
        std::vector<Value> values;
        for (std::size_t at = 1; signature[at] != ')'; ++at, ++argument) {
            switch (signature[at]) {
                case 'Z': values.emplace_back(argument->z != JNI_FALSE); break;
                case 'I': values.emplace_back(argument->i); break;
                case 'F': values.emplace_back(argument->f); break;
                default:
                    values.emplace_back(argument->l ? engine::toUtf8(references.text(argument->l)) : "");
                    at = signature.find(';', at);
            }
        }
        return values;
    }

    static jstring newString(JNIEnv* env, const jchar* units, jsize length) {
        return of(env).references.addString({units, units + length});
    }

    static jsize stringLength(JNIEnv* env, jstring text) {
        return static_cast<jsize>(of(env).references.text(text).size());
    }

    static void stringRegion(JNIEnv* env, jstring text, jsize start, jsize length, jchar* units) {
        std::ranges::copy(of(env).references.text(text).substr(start, length), units);
    }
};

VirtualMachine::VirtualMachine() : _runtime(std::make_unique<Runtime>()) {}

VirtualMachine::~VirtualMachine() = default;

JavaVM* VirtualMachine::vm() {
    return _runtime.get();
}

JNIEnv* VirtualMachine::env() {
    return _runtime.get();
}

void VirtualMachine::removeClass(const std::string& className) {
    const std::scoped_lock lock(_runtime->mutex);
    _runtime->classes.erase(className);
}

std::size_t VirtualMachine::localReferenceCount() const {
    return _runtime->references.size();
}

void VirtualMachine::defineMethod(const std::string& className, const std::string& name,
                                  const std::string& signature, Body body) {
    const std::scoped_lock lock(_runtime->mutex);
    _runtime->methods.push_back({signature, std::move(body)});
    _runtime->classes[className][name + signature] = &_runtime->methods.back();
}

void VirtualMachine::setNative(const std::string& className, const std::string& name, std::any function) {
    const std::scoped_lock lock(_runtime->mutex);
    _runtime->natives[{className, name}] = std::move(function);
}

std::any VirtualMachine::findNative(const std::string& className, const std::string& name) const {
    const std::scoped_lock lock(_runtime->mutex);
    const auto found = _runtime->natives.find({className, name});
    return found == _runtime->natives.end() ? std::any() : found->second;
}

engine::jni::LocalRef<jclass> VirtualMachine::classReference(const std::string& className) {
    return {env(), _runtime->references.addClass(className)};
}

}  // namespace java
