#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {

class Device;
class RenderTarget;

enum class Blend {
    Normal,  ///< Premultiplied alpha.
    Additive,
};

/// What triangles are painted with. Consecutive triangles of one material are one draw call.
struct Material {
    Texture* texture = nullptr;  ///< Null paints the plain vertex colour.
    Effect* effect = nullptr;
    Blend blend = Blend::Normal;

    bool operator==(const Material&) const = default;
};

struct Vertex {
    Point position = {};
    Point uv = {};
    Color color = {};

    bool operator==(const Vertex&) const = default;
};

/// Where and in which tint a node draws: its own space mapped to the scene's, and its shown colour and
/// opacity.
struct DrawState {
    Transform transform = {};
    Color tint = {};
};

/// The surface being drawn on: which part of the scene fills which of its pixels.
struct Canvas {
    Rect area = {};
    Rect viewport = {};
    RenderTarget* target = nullptr;  ///< Null for the window.

    bool operator==(const Canvas&) const = default;
};

/// What limits drawing at one moment.
struct Pass {
    enum class Masking { Obey, Add, Remove };

    Canvas canvas = {};
    Rect clip = {};
    /// The number of masks that a pixel must lie in.
    int maskDepth = 0;
    /// Unless it is `Obey`, what is drawn is a mask that begins or ends.
    Masking masking = Masking::Obey;
    float alphaThreshold = 0;

    bool operator==(const Pass&) const = default;
};

/// Collects what nodes draw into as few draw calls as their order allows.
class Renderer {
public:
    using Drawing = std::function<void()>;

    explicit Renderer(std::unique_ptr<Device> device);
    ~Renderer();

    /// Fills `rect` of the node's space with the part `uv` of the texture, (uv.x, uv.y) at the top left.
    void drawQuad(const Material& material, const DrawState& state, const Rect& rect,
                  const Rect& uv = {0, 0, 1, 1});
    /// Draws one triangle for every three vertices, given in the node's space.
    void drawTriangles(const Material& material, const DrawState& state, std::span<const Vertex> vertices);

    /// Lets `content` show only inside a rectangle of the scene.
    void clipped(const Rect& area, const Drawing& content);
    /// Lets `content` show as far as `mask` paints: by its alpha, and not at all up to the threshold. The
    /// work grows with the visible area, so clip first.
    void masked(const Drawing& mask, float alphaThreshold, const Drawing& content);
    /// Directs `content` to a render target's canvas, which is cleared first when a colour is given. Calls
    /// may nest.
    void paint(const Canvas& canvas, std::optional<Color> clearColor, const Drawing& content);

    /// Draws `content` into the window, on black, unless that would give the picture that it already shows:
    /// a board game stands still most of the time. Returns whether it drew.
    bool paintWindow(const Canvas& canvas, const Drawing& content);
    /// Has the next `paintWindow` draw in any case.
    void invalidateWindow() { _windowIsStale = true; }

    /// Pixels of the canvas to one design unit.
    float pixelsPerUnit() const;
    /// The nearest point of the scene that is a corner of a pixel.
    Point snappedToPixel(Point point) const;
    /// The part of the scene that can be seen at present; what lies outside need not be drawn.
    const Rect& visibleArea() const { return _pass.clip; }
    /// The draw calls since the renderer was made.
    long drawCalls() const { return _drawCalls; }

    /// Null when the sources do not compile. See `Program` for what they are given.
    Program* compile(const char* vertexSource, const char* fragmentSource);
    /// The program kept under a name, compiled on first use.
    Program* namedProgram(const std::string& name, const char* fragmentSource,
                          const char* vertexSource = Program::kStandardVertexSource);

    Device& device() { return *_device; }

private:
    /// One draw call. It holds what it is painted with, which may outlast the node that drew it.
    struct Batch {
        Pass pass;
        Ref<Texture> texture;
        Ref<Effect> effect;
        Blend blend = Blend::Normal;
        std::vector<Vertex> vertices;

        Material material() const { return {texture, effect, blend}; }
        /// An effect may depend on anything, so a batch that has one never looks like another.
        bool looksLike(const Batch& other) const {
            return !effect && pass == other.pass && material() == other.material() &&
                   vertices == other.vertices;
        }
    };

    void use(const Material& material);
    void submit(const Batch& batch);
    void flush();
    void within(const Pass& pass, const Drawing& content);

    std::unique_ptr<Device> _device;
    Pass _pass;
    Batch _batch;
    std::vector<Batch> _windowBatches;
    bool _windowIsStale = true;
    long _drawCalls = 0;
    std::map<std::string, Ref<Program>> _programs;
};

}  // namespace engine
