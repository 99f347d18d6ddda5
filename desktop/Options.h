#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Geometry.h"

namespace desktop {

/// What the command line asks for.
struct Options {
    std::string dataDir;
    std::optional<engine::Size> size;
    std::string server;
    std::string caFile;
    bool offline = false;
    bool help = false;
    bool version = false;

    /// Reads the arguments after the program's name. Throws std::runtime_error with one line for the user.
    static Options parse(std::span<char* const> arguments);
};

inline constexpr std::string_view kUsage = R"(Usage: kivo [options]

  --data-dir DIR   keep the profile and the games in DIR (default: $XDG_DATA_HOME/kivo)
  --size WxH       open the window with this size in pixels
  --server HOST    play online through this server (default: localhost)
  --ca-file FILE   trust the certificates in FILE, in place of the system's
  --offline        behave as a device without network
  --help           show this text
  --version        show the version
)";

}  // namespace desktop
