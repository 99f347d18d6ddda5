#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// The tag under which broken preconditions are logged.
inline constexpr std::string_view kAssertionTag = "assertion";

/// Writes one line to the log. Any thread.
void log(LogLevel level, std::string_view tag, std::string_view message);

using LogSink = std::function<void(LogLevel level, std::string_view tag, std::string_view message)>;

/// Sends the lines to `sink`, one at a time; an empty function sends them to standard error again.
void setLogSink(LogSink sink);

}  // namespace engine
