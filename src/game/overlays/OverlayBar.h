#pragma once

#include "engine/scene/Node.h"

/// Makes a node a dark bar across the game that keeps touches from the board beneath. `y` is counted from the
/// bottom of the play area.
void layOutOverlayBar(engine::Node* bar, float y, engine::Point anchor);

/// The height at which the menu and the result buttons stand.
inline constexpr float LOWER_BAR_Y = 270;
