#include "engine/render/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/GpuHandle.h"

namespace engine {
namespace {

constexpr Size kPhoneShape{640, 1136};
constexpr Size kSmallestWindow{160, 240};
/// Leaves room for the title bar and a margin.
constexpr float kShareOfScreenHeight = 0.9f;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The drivers of the displays that the session names. Left to itself, SDL would fall back on one that shows
/// nothing.
const char* displayDrivers() {
    const bool x11 = SDL_getenv("DISPLAY") != nullptr;
    if (SDL_getenv("WAYLAND_DISPLAY")) return x11 ? "x11,wayland" : "wayland";
    if (x11) return "x11";
    throw std::runtime_error("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

/// Graphics drivers never free some of their memory. Once such a driver is unloaded, a leak checker can tell
/// neither that the memory was still in use nor whose it was, so everything loaded by now stays loaded.
void pinLoadedLibraries() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

Size sizeFittingScreen() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kPhoneShape;
    return kPhoneShape *
           std::min(screen.h * kShareOfScreenHeight / kPhoneShape.height, screen.w / kPhoneShape.width);
}

}  // namespace

GlWindow::Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow() : _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {}

GlWindow::~GlWindow() {
    GpuHandle::forgetContext();
}

std::unique_ptr<GlWindow> GlWindow::open(const std::string& title, std::optional<Size> size,
                                         const SurfaceFormat& format) {
    // A board game in a window has no business switching off the desktop's effects.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers());

    std::unique_ptr<GlWindow> window(new GlWindow);
    window->create(title, size ? *size : sizeFittingScreen(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                   format);
    SDL_SetWindowMinimumSize(window->handle(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
    return window;
}

std::unique_ptr<GlWindow> GlWindow::offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing reads events here, so Ctrl-C must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<GlWindow> window(new GlWindow);
    window->create("", kSmallestWindow, SDL_WINDOW_HIDDEN, SurfaceFormat{});
    return window;
}

void GlWindow::create(const std::string& title, Size size, unsigned flags, const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, format.samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, format.samples);

    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::lround(size.width), std::lround(size.height),
                                   flags | SDL_WINDOW_OPENGL));
    if (!_window) fail("cannot open a window");
    _context.reset(SDL_GL_CreateContext(handle()));
    if (!_context) fail("OpenGL ES 2 is not available");
    pinLoadedLibraries();
}

Size GlWindow::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(handle(), &width, &height);
    return {width, height};
}

Size GlWindow::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return {width, height};
}

void GlWindow::present() {
    SDL_GL_SwapWindow(handle());
}

}  // namespace engine
