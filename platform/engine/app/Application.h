#pragma once

#include "engine/render/GlWindow.h"

namespace engine {

/// The program that a window, or the test driver, runs. The director exists during all of these calls.
class Application {
public:
    virtual ~Application() = default;

    /// What the window's surface must hold; asked before the window opens.
    virtual SurfaceFormat surfaceFormat() const { return {}; }

    /// Sets the design size and shows the first scene; false ends the program.
    virtual bool onLaunch() = 0;
    /// The window was minimised.
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The scenes are gone and the director is about to go: the time to end what outlived them.
    virtual void onShutdown() {}
};

}  // namespace engine
