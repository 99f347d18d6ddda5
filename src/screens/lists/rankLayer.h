#pragma once

#include "ui_toolkit/scene/_baseSceneLayer.h"

/// The server's ranking.
class rankLayer : public _baseSceneLayer {
public:
    static engine::Scene* createScene();
};
