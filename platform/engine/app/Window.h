#pragma once

#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/render/Geometry.h"

namespace engine {

struct WindowOptions {
    std::string title = {};
    /// Left out, the window is a portrait one that fits the screen.
    std::optional<Size> size = {};
    /// A picture among the resources, or empty.
    std::string iconFile = {};
};

/// Opens the window and runs the application in it until it quits or the window is closed.
/// Throws std::runtime_error, with one line for the user, when there can be no window or the launch fails.
void runInWindow(Application& application, const WindowOptions& options);

}  // namespace engine
