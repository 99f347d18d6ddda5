#pragma once

#include <concepts>
#include <string>
#include <string_view>

/// The decimal digits of a whole number.
std::string INT2STR(std::integral auto number) {
    return std::to_string(number);
}

/// The decimal digits of the number rounded to a whole one.
std::string INT2STR(double number);

/// Puts a comma between each three digits, counted from the right: "-1234" gives "-1,234".
std::string MAKECOMMASTR(std::string_view digits);

template <class Number>
std::string INT2COMMASTR(Number number) {
    return MAKECOMMASTR(INT2STR(number));
}
