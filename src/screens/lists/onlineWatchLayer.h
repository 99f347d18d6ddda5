#pragma once

#include "engine/scene/Director.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

/// The list of the online games that can be watched.
class onlineWatchLayer : public _baseSceneLayer {
public:
    static engine::Scene* createScene();
};
