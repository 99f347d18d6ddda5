#pragma once

#include <string>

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

/// A picture for the graphics processor. Its pixels go there when it is first drawn.
/// Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture : public Object {
public:
    static Texture* create(Bitmap bitmap, float pixelsPerUnit = 1, Sampling sampling = Sampling::Smooth);
    /// From the bytes of a picture file, which are decoded only when it is first drawn; one that then turns
    /// out to be damaged is transparent. Null when the bytes do not even begin like a picture.
    static Texture* deferred(std::string fileBytes, float pixelsPerUnit);
    Texture(Bitmap bitmap, float pixelsPerUnit, Sampling sampling);

    Size pixelSize() const { return {_bitmap.width, _bitmap.height}; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    /// The size in design units.
    Size size() const { return pixelSize() / _pixelsPerUnit; }
    void setSampling(Sampling sampling);

    /// For the renderer: binds the texture to the active unit and returns its name.
    unsigned bind();

private:
    void decode();
    void upload();
    void applySampling();

    Bitmap _bitmap;
    std::string _fileBytes;
    float _pixelsPerUnit;
    Sampling _sampling;
    bool _samplingApplied = false;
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
