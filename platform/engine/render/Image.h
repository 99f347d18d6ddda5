#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {

/// Pixels in memory: premultiplied RGBA bytes, top row first.
struct Bitmap {
    static constexpr int kBytesPerPixel = 4;
    /// Larger pictures are refused before any memory is reserved for them.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels = {};

    static Bitmap filled(int width, int height, Color color);
    /// Decodes a PNG or JPEG file's bytes; empty when they are neither, damaged or too large. Any thread.
    static Bitmap decode(std::string_view bytes);
    /// The size that such a file claims, without its pixels; 0 x 0 when `decode` would refuse it outright.
    static Bitmap measure(std::string_view bytes);
    /// Decodes a shipped resource, or a file given by its absolute path.
    static Bitmap load(const std::string& file);

    bool isEmpty() const { return pixels.empty(); }
    /// Half as wide and high, but at least one pixel, each pixel the average of those it covers. Any thread.
    Bitmap halved() const;
    /// The premultiplied pixel in column `x` of row `y`, counted from the top.
    Color pixel(int x, int y) const;
    /// Writes a JPEG when the path ends in ".jpg", otherwise a PNG.
    bool save(const std::string& path) const;
};

/// A bitmap with shared ownership, for caches and replies.
class Image : public Object {
public:
    static Image* create(Bitmap bitmap = {});
    explicit Image(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

    const Bitmap& bitmap() const { return _bitmap; }
    bool isEmpty() const { return _bitmap.isEmpty(); }

private:
    Bitmap _bitmap;
};

}  // namespace engine
