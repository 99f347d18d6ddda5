/*
 * Turns the command line into an Options value in one pass, where a repeated option takes its last
 * value. Whatever is refused is thrown as a std::runtime_error. The environment is asked for a
 * data folder only after the last argument, when none was named.
 */
#include "desktop/Options.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;

// The whole text must be a number: "800px" stops at the p and is refused. Empty text, or a number
// too large for int, leaves pixels at 0, which the range refuses.
std::optional<int> parseSide(std::string_view text) {
    int pixels = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, pixels).ptr != end) return std::nullopt;
    return pixels >= kShortestSide && pixels <= kLongestSide ? std::optional(pixels) : std::nullopt;
}

engine::Size parseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    // Without an x, width has already read the whole text, so "800" is refused for its missing
    // height. In "800x600x2" the height would be "600x2", which is refused too.
    const auto height = cross == std::string::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw std::runtime_error("--size takes WxH, each from " + std::to_string(kShortestSide) + " to " +
                             std::to_string(kLongestSide) + ", not '" + text + "'");
}

std::string defaultDataDir() {
    const auto variable = [](const char* name) {
        const char* const value = std::getenv(name);
        return std::string(value ? value : "");
    };
    // An empty variable counts as unset, so HOME still gets its turn.
    if (const std::string base = variable("XDG_DATA_HOME"); !base.empty()) return base + "/kivo";
    if (const std::string home = variable("HOME"); !home.empty()) return home + "/.local/share/kivo";
    throw std::runtime_error("there is no home folder; name one for the data with --data-dir");
}

}  // namespace

Options Options::parse(std::span<char* const> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string name = *argument;
        // Moves the loop's own iterator on, so that the value is not read as the next option.
        const auto value = [&]() -> std::string {
            if (++argument == arguments.end() || **argument == '\0')
                throw std::runtime_error(name + " needs a value");
            return *argument;
        };
        if (name == "--data-dir") {
            options.dataDir = value();
        } else if (name == "--size") {
            options.size = parseSize(value());
        } else if (name == "--server") {
            options.server = value();
        } else if (name == "--ca-file") {
            options.caFile = value();
        } else if (name == "--offline") {
            options.offline = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else {
            throw std::runtime_error("unknown option '" + name + "'; see --help");
        }
    }
    // Help and version need no folder, so they work even where HOME is not set.
    if (options.dataDir.empty() && !options.help && !options.version) options.dataDir = defaultDataDir();
    return options;
}

}  // namespace desktop
