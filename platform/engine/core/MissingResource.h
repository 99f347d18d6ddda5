#pragma once

#include <functional>
#include <string_view>

namespace engine {

using MissingResourceHandler = std::function<void(std::string_view kind, std::string_view name)>;

/// Says that a frame, file, sound or text that the game should ship was asked for and does not exist.
/// The game carries on without it; tests install a handler that fails them. Main thread only.
void reportMissingResource(std::string_view kind, std::string_view name);

/// Replaces the handler; an empty one ignores the reports.
void setMissingResourceHandler(MissingResourceHandler handler);

}  // namespace engine
