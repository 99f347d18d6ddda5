#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Geometry.h"
#include "engine/render/GpuHandle.h"
#include "engine/render/Image.h"

namespace engine {

enum class Sampling {
    Smooth,   ///< Mipmapped: for art that is drawn smaller than it is.
    Linear,   ///< For pictures made at the size at which they are shown, such as text.
    Nearest,  ///< Single texels.
};

/// A picture for the graphics processor. Its pixels go there when it is first drawn, or earlier with
/// `uploadSomeIfDecoded`. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public Object {
public:
    static Texture* create(Bitmap bitmap, float pixelsPerUnit = 1, Sampling sampling = Sampling::Smooth);
    /// From the bytes of a picture file, which are decoded at once on another thread, together with the
    /// smaller copies that a shrunken picture is drawn from; one that turns out to be damaged is transparent.
    /// Null when the bytes do not even begin like a picture.
    static Texture* deferred(std::string fileBytes, float pixelsPerUnit);
    Texture(Bitmap bitmap, float pixelsPerUnit, Sampling sampling);

    Size pixelSize() const { return {_bitmap.width, _bitmap.height}; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The size in design units.
    Size size() const { return pixelSize() / _pixelsPerUnit; }
    void setSampling(Sampling sampling);

    /// For the renderer: binds the texture to the active unit and returns its name.
    unsigned bind();
    /// Hands a part of the pixels to the graphics processor once they are decoded, binding the texture; false
    /// when there was nothing to hand over. For the time between frames, so that a first drawing need not
    /// wait for it all.
    bool uploadSomeIfDecoded();
    /// Whether all the pixels are on the graphics processor.
    bool isUploaded() const { return _handle.name() != 0 && !_uploading; }

private:
    struct Decoded {
        Bitmap bitmap;
        /// Each half the size of the one before, down to a single pixel; empty when the file was damaged.
        std::vector<Bitmap> smaller;
    };

    /// Any thread.
    static Decoded decode(std::string_view fileBytes);
    void takeDecoded();
    void beginUpload();
    /// Hands over up to about that many bytes of what is left.
    void continueUpload(std::size_t bytes);
    void applySampling();

    Bitmap _bitmap;
    std::future<Decoded> _decoding;
    std::vector<Bitmap> _smaller;
    float _pixelsPerUnit;
    Sampling _sampling;
    bool _samplingApplied = false;
    /// The smaller copies go up with the picture, so the driver need not make them.
    bool _smallerUploaded = false;
    /// While the pixels go up piece by piece: the level and row that come next.
    bool _uploading = false;
    int _nextLevel = 0;
    int _nextRow = 0;
    GpuHandle _handle;
};

/// A rectangle of a texture: one picture of a sprite sheet, or a whole texture.
struct Frame {
    Ref<Texture> texture = {};
    /// In pixels from the texture's top left corner.
    Rect pixels = {};

    static Frame whole(Texture* texture);

    explicit operator bool() const { return texture.get() != nullptr; }
    /// The size in design units.
    Size size() const;
    /// The texture coordinates: (x, y) is the picture's top left corner.
    Rect uv() const;
};

}  // namespace engine
