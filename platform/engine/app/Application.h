#pragma once

namespace engine {

/// The program that a window, or the test driver, runs. The director exists during all of these calls.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the design size and shows the first scene; false ends the program.
    virtual bool onLaunch() = 0;
    /// The window was minimised.
    virtual void onBackground() {}
    virtual void onForeground() {}
    /// The scenes are gone and the director is about to go: the time to end what outlived them.
    virtual void onShutdown() {}
};

}  // namespace engine
