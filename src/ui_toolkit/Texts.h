#pragma once

#include <string>

#include "_common/localization/LocalizeManager.h"
#include "_common/text/StrUtil.h"

namespace detail {
inline const char* printable(const std::string& text) {
    return text.c_str();
}
auto printable(const auto& value) {
    return value;
}
}  // namespace detail

/// The printf format of a key in the current language, filled in. "%s" also takes a std::string.
template <class First, class... Rest>
std::string localized(std::string_view key, const First& first, const Rest&... rest) {
    return StrUtil::format(localized(key), detail::printable(first), detail::printable(rest)...);
}
