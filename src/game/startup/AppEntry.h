#pragma once

#include "engine/app/Application.h"

/// The game as the engine sees it: starts it, and follows it into the background and back.
class AppEntry : public engine::Application {
public:
    AppEntry();
    ~AppEntry() override;

    /// Null when there is none.
    static AppEntry* getInstance() { return _pInstance; }

    /// Full colour with alpha, a depth buffer and a stencil for clipping; no antialiasing.
    engine::SurfaceFormat initGLContextAttrs() const;
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    engine::SurfaceFormat surfaceFormat() const override { return initGLContextAttrs(); }
    bool onLaunch() override { return applicationDidFinishLaunching(); }
    void onBackground() override { applicationDidEnterBackground(); }
    void onForeground() override { applicationWillEnterForeground(); }
    /// Ends every manager, which joins their threads and closes their files.
    void onShutdown() override;

private:
    static inline AppEntry* _pInstance = nullptr;
};
