#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace engine::jni {

/// The Java type that stands for a C++ type: void, bool, int, float, or any kind of text.
template <class T>
constexpr std::string_view typeCode() {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::is_void_v<Plain>) {
        return "V";
    } else if constexpr (std::is_same_v<Plain, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<Plain, int>) {
        return "I";
    } else if constexpr (std::is_same_v<Plain, float>) {
        return "F";
    } else {
        static_assert(std::is_convertible_v<T, std::string_view>, "no Java type stands for this type");
        return "Ljava/lang/String;";
    }
}

/// A method's signature, such as "(Ljava/lang/String;I)Z".
template <class Result, class... Arguments>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += typeCode<Arguments>()), ...);
    return signature.append(")").append(typeCode<Result>());
}

}  // namespace engine::jni
