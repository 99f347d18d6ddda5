#include "engine/app/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/app/EventPump.h"
#include "engine/core/Clock.h"
#include "engine/core/Handle.h"
#include "engine/render/Device.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// After a stall the game carries on from where it was, rather than leaping ahead.
constexpr double kLongestFrame = 0.25;
/// Waking a little early leaves the exact pace to the display, where swapping waits for it.
constexpr double kWakeMargin = 0.002;
constexpr int kPausedPollMilliseconds = 100;

void setIcon(GlWindow& window, Bitmap icon) {
    if (icon.isEmpty()) return;
    const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, Bitmap::kBytesPerPixel * 8,
        icon.width * Bitmap::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface) SDL_SetWindowIcon(window.handle(), surface.get());
}

/// Measures frames and holds them to a rate.
class FramePacer {
public:
    /// The time since the frame before.
    float beginFrame() {
        const double now = Clock::now();
        return std::min(now - std::exchange(_lastFrame, now), kLongestFrame);
    }

    void waitForNext(double interval) {
        const double now = Clock::now();
        _due = std::max(_due + interval, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(_due - now - kWakeMargin));
    }

private:
    double _lastFrame = Clock::now();
    double _due = _lastFrame;
};

/// Does one piece of what would otherwise hold up a later frame: hands a decoded picture to the graphics
/// processor, or has the driver prepare a way of drawing.
void useIdleTime(Director& director) {
    if (!director.pictures().uploadDecoded()) director.renderer().device().warmUp();
}

void runFrames(Application& application, GlWindow& window, Director& director) {
    EventPump events(application, window, director);
    FramePacer pacer;
    while (!director.isQuitting()) {
        events.dispatchPending();
        if (director.isPaused()) {
            SDL_WaitEventTimeout(nullptr, kPausedPollMilliseconds);
            pacer = {};
            continue;
        }
        director.advance(pacer.beginFrame());
        if (!events.isInBackground()) {
            // Only while the picture stands still, so that nothing that moves is held up.
            if (director.draw()) {
                window.present();
            } else {
                useIdleTime(director);
            }
        }
        pacer.waitForNext(director.frameInterval());
    }
}

}  // namespace

void runInWindow(Application& application, const WindowOptions& options) {
    std::unique_ptr<GlWindow> opened =
        GlWindow::open(options.title, options.size, application.surfaceFormat());
    GlWindow& window = *opened;
    if (!options.iconFile.empty()) setIcon(window, Bitmap::load(options.iconFile));
    Director director(window.pixelSize(), std::make_unique<Device>(std::move(opened)));

    // Now, so that an unusable graphics driver is found before the game has started any thread.
    director.renderer().device().prepare();
    const bool launched = application.onLaunch();
    if (launched) runFrames(application, window, director);
    director.clearStage();
    application.onShutdown();
    if (!launched) throw std::runtime_error("the application could not start");
}

}  // namespace engine
