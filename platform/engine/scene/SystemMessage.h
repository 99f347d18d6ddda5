#pragma once

#include <string>

namespace engine {

/// Shows a message in the system's own dialog and waits for it to be closed. Without a display it is logged.
void showSystemMessage(const std::string& title, const std::string& message);

}  // namespace engine
