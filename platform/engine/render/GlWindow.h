#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Geometry.h"

struct SDL_Window;

namespace engine {

/// The bits of each pixel of a drawing surface, and its samples for antialiasing (0 for none).
struct SurfaceFormat {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
    int samples = 0;
};

/// An SDL window with a current OpenGL ES 2 context. Only one exists at a time.
/// The factories throw std::runtime_error, with a line for the user, when there can be none.
class GlWindow {
public:
    /// A resizable window on the user's display; without a size, a portrait one that fits the screen.
    static std::unique_ptr<GlWindow> open(const std::string& title, std::optional<Size> size,
                                          const SurfaceFormat& format);
    /// Needs no display; good only for drawing into render targets.
    static std::unique_ptr<GlWindow> offscreen();
    ~GlWindow();

    SDL_Window* handle() const { return _window.get(); }
    /// In the display's own coordinates, which mouse events use.
    Size size() const;
    Size pixelSize() const;
    void present();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    GlWindow();
    void create(const std::string& title, Size size, unsigned flags, const SurfaceFormat& format);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
