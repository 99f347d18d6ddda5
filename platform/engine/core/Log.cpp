/*
 * Sends log lines to the installed sink or, without one, to std::clog. One mutex is held during
 * the sink's call and its replacement, so a sink must not call log() or setLogSink() itself.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <mutex>

namespace engine {
namespace {

struct Destination {
    std::mutex mutex;
    LogSink sink;
};

Destination& destination() {
    // Never destroyed, so static destructors can still log at exit.
    static auto* const instance = new Destination;
    return *instance;
}

char letterOf(LogLevel level) {
    constexpr std::string_view kLetters = "DIWE";
    // Indexed in the enum's order: Warning is 2 and gives 'W'.
    return kLetters[static_cast<std::size_t>(level)];
}

}  // namespace

void log(LogLevel level, std::string_view tag, std::string_view message) {
    const std::scoped_lock lock(destination().mutex);
    if (destination().sink) {
        destination().sink(level, tag, message);
    } else {
        std::clog << letterOf(level) << '/' << tag << ": " << message << std::endl;
    }
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(destination().mutex);
    destination().sink = std::move(sink);
}

}  // namespace engine
