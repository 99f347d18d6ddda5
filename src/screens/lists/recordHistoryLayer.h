#pragma once

#include "engine/scene/Director.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

/// The list of the stored games.
class recordHistoryLayer : public _baseSceneLayer {
public:
    /// With `restore`, the list stands where it was left.
    static engine::Scene* createScene(bool restore);
    /// Forgets where the list was left.
    static void setScrollMaxPos();
};
