#pragma once

#include <string>

#include "ui_toolkit/Texts.h"

/// "1 move" or "3 moves", in the current language.
inline std::string moveCountText(int count) {
    return std::to_string(count) + localized(count == 1 ? "OneMove" : "Moves");
}
