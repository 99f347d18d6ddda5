#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Pictures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// How one scene gives way to the next.
struct Transition {
    /// Where the new scene starts, in widths of the design area; the old one leaves the opposite way.
    float side = 0;
    float seconds = 0;

    static constexpr Transition slideFromRight(float seconds) { return {1, seconds}; }
    static constexpr Transition slideFromLeft(float seconds) { return {-1, seconds}; }
};

/// Runs the scenes: advances them, draws them and hands them their input. The window, or the test
/// driver, owns the one director; everything here belongs to the main thread.
class Director {
public:
    Director(Size frameSize, std::unique_ptr<Device> device);
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;
    ~Director();

    /// Null when there is no window.
    static Director* current();

    View& view() { return _view; }
    Input& input() { return _input; }
    Pictures& pictures() { return _pictures; }
    Renderer& renderer() { return _renderer; }

    /// Replaces the running scene at the start of the next frame. Scenes take no input while they slide.
    void show(Scene* scene, Transition transition = {});
    /// The running scene; during a transition, the incoming one.
    Scene* scene() const { return _scene.get(); }
    /// Whether a scene is waiting to be shown or still sliding in.
    bool isChangingScene() const { return _next.get() || _leaving.get(); }
    /// Lies over every scene and outlasts them: for what the device, not the game, puts on the screen.
    Node& overlay() { return *_overlay; }

    float frameInterval() const { return _frameInterval; }
    void setFrameInterval(float seconds) { _frameInterval = seconds; }
    /// While paused no frames run: nothing moves and the scheduler waits.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    /// Ends the application after the present frame.
    void quit() { _quitting = true; }
    bool isQuitting() const { return _quitting; }
    long frameCount() const { return _frameCount; }

    /// Draws the stage as it stands into a bitmap of the viewport's size.
    Bitmap capture();

    // For the owner of the director.

    /// Runs one frame without drawing it.
    void advance(float seconds);
    /// Draws the stage into the window; false when the window already shows the same.
    bool draw();
    /// Takes every scene and overlay off the stage and lets go of them.
    void clearStage();

private:
    void beginSceneChange();
    void advanceTransition(float seconds);
    void dismiss(Ref<Scene>& scene);
    void tickNodes(float seconds);
    void drawStage();
    std::vector<Node*> inputRoots() const;

    View _view;
    Renderer _renderer;
    Pictures _pictures;
    Input _input;
    Ref<Node> _overlay;
    Ref<Scene> _scene;
    Ref<Scene> _leaving;
    Ref<Scene> _next;
    Transition _nextTransition;
    Transition _transition;
    float _transitionTime = 0;
    float _frameInterval = 1.0f / 60;
    long _frameCount = 0;
    bool _paused = false;
    bool _quitting = false;
};

/// The director, which must exist.
Director& director();

/// The size of the design area, all of which is visible.
inline Size designSize() {
    return director().view().designSize();
}

}  // namespace engine
