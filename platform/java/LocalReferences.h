#pragma once

#include <jni.h>

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace java {

/// Logs a misuse of JNI and ends the process.
[[noreturn]] void fatalMisuse(const std::string& what);

/// The objects that native code holds: classes, known by their names, and strings. Any thread.
class LocalReferences {
public:
    jclass addClass(std::string name);
    jstring addString(std::u16string text);
    void remove(jobject reference);

    std::string className(jclass reference) const;
    std::u16string text(jobject reference) const;
    std::size_t size() const;

private:
    struct Class : _jclass {
        std::string name;
    };
    struct String : _jstring {
        std::u16string text;
    };

    mutable std::mutex _mutex;
    std::unordered_map<jobject, std::unique_ptr<Class>> _classes;
    std::unordered_map<jobject, std::unique_ptr<String>> _strings;
};

}  // namespace java
