/*
 * Opens a message box through SDL, and logs the message instead when there is no video driver, the
 * driver is "offscreen" or the box fails.
 */
#include "engine/scene/SystemMessage.h"

#include <SDL.h>

#include <string_view>

#include "engine/core/Log.h"

namespace engine {

void showSystemMessage(const std::string& title, const std::string& message) {
    const char* const driver = SDL_GetCurrentVideoDriver();
    const bool hasDisplay = driver && std::string_view(driver) != "offscreen";
    if (!hasDisplay ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0) {
        log(LogLevel::Info, title, message);
    }
}

}  // namespace engine
