#pragma once

#include "engine/render/Geometry.h"

/// One way in which players see the game.
struct Screen {
    engine::Size window;
    const char* language;
};
