#pragma once

#include <string>

#include "ui_toolkit/LiveInstance.h"
#include "ui_toolkit/scene/_baseSceneLayer.h"

/// The splash, behind which the services start.
class introScene : public LiveInstance<introScene, _baseSceneLayer> {
public:
    static engine::Scene* createScene();
    static introScene* create();
    bool init() override;

    /// Compares texts like "1.10.2" number by number, a missing one counting as 0: -1, 0 or 1.
    static signed char compareVersion(const std::string& a, const std::string& b);

private:
    void firstProc();
    void checkVersion() { replaceMainScene(); }
    void replaceMainScene();
    static void realReplaceMainScene();
};
