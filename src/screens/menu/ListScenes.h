#pragma once

#include "engine/scene/Director.h"

/// Leaves the menu for one of the lists, which slides in from the right.
inline void showListScene(engine::Scene* scene) {
    constexpr float kSlideSeconds = 0.3f;
    engine::director().show(scene, engine::Transition::slideFromRight(kSlideSeconds));
}
