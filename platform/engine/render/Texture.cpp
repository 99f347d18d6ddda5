/*
 * Turns pictures into OpenGL ES textures and works out which part of a texture to draw. The pixels
 * wait in main memory, given at once or promised by a worker thread, and go up whole in `bind` or
 * in slices through `uploadSomeIfDecoded`. Both share one cursor of level and row, so a drawing
 * finishes what the slices began. After the last row the pixels are dropped from main memory, the
 * width and height stay, and the filters are set.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

// OpenGL ES 2 mipmaps only power-of-two sides by itself: 256 by 64 passes, 300 by 64 needs the
// extension. Without a current context `glGetString` returns null, which counts as unsupported.
bool canMipmap(const Bitmap& bitmap) {
    if (std::has_single_bit(static_cast<unsigned>(bitmap.width)) &&
        std::has_single_bit(static_cast<unsigned>(bitmap.height))) {
        return true;
    }
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

/// Decoding takes far longer than anything else that a frame does, and pictures do not depend on each other.
constexpr std::size_t kDecodingThreads = 4;

WorkerPool& decoders() {
    static WorkerPool pool(kDecodingThreads);
    return pool;
}

/// What goes to the graphics processor at a time between frames: a quarter of the largest sheet.
constexpr std::size_t kBytesAtATime = std::size_t{8} << 20;

// Works on the bound texture. A level that comes in parts is allocated by its first part, so row 0
// must go up before the others.
void uploadRows(int level, const Bitmap& bitmap, int firstRow, int rows) {
    const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * Bitmap::kBytesPerPixel;
    const std::uint8_t* pixels = bitmap.isEmpty() ? nullptr : bitmap.pixels.data() + firstRow * rowBytes;
    if (rows == bitmap.height) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        return;
    }
    if (firstRow == 0) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, bitmap.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

Texture* Texture::create(Bitmap bitmap, float pixelsPerUnit, Sampling sampling) {
    return make<Texture>(std::move(bitmap), pixelsPerUnit, sampling);
}

Texture* Texture::deferred(std::string fileBytes, float pixelsPerUnit) {
    Bitmap measured = Bitmap::measure(fileBytes);
    if (measured.width == 0 || measured.height == 0) return nullptr;
    // Width and height are known from here on, so `pixelSize` is right while the pixels are still
    // being decoded.
    Texture* texture = create(std::move(measured), pixelsPerUnit);
    // A promise can only be moved; sharing it keeps the lambda copyable. The task holds nothing of
    // the texture, which may be gone before the decoding ends.
    auto promise = std::make_shared<std::promise<Decoded>>();
    texture->_decoding = promise->get_future();
    decoders().post([promise, bytes = std::move(fileBytes)](const std::stop_token&) {
        try {
            promise->set_value(decode(bytes));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    return texture;
}

Texture::Decoded Texture::decode(std::string_view fileBytes) {
    Decoded decoded{Bitmap::decode(fileBytes)};
    if (decoded.bitmap.isEmpty()) return decoded;
    // `last` is set anew after each `push_back`, which may move the copies. The chain must reach 1
    // by 1, or GL treats the mipmap as incomplete.
    for (const Bitmap* last = &decoded.bitmap; last->width > 1 || last->height > 1;
         last = &decoded.smaller.back()) {
        decoded.smaller.push_back(last->halved());
    }
    return decoded;
}

Texture::Texture(Bitmap bitmap, float pixelsPerUnit, Sampling sampling)
    : _bitmap(std::move(bitmap)), _pixelsPerUnit(pixelsPerUnit), _sampling(sampling) {}

// Makes no GL call, so it needs no context; the next `bind` applies the filters.
void Texture::setSampling(Sampling sampling) {
    _sampling = sampling;
    _samplingApplied = false;
}

// Never returns a half-filled texture: it waits for the decoding if need be and sends all that is
// left.
unsigned Texture::bind() {
    if (_handle.name()) {
        glBindTexture(GL_TEXTURE_2D, _handle.name());
    } else {
        beginUpload();
    }
    if (_uploading) continueUpload(std::numeric_limits<std::size_t>::max());
    if (!_samplingApplied) applySampling();
    return _handle.name();
}

bool Texture::uploadSomeIfDecoded() {
    if (isUploaded()) return false;
    if (_handle.name()) {
        // Other textures may have been bound since the last slice.
        glBindTexture(GL_TEXTURE_2D, _handle.name());
    } else if (_decoding.valid() &&
               _decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    } else {
        beginUpload();
    }
    continueUpload(kBytesAtATime);
    if (!_uploading && !_samplingApplied) applySampling();
    return true;
}

void Texture::takeDecoded() {
    Decoded decoded = _decoding.get();
    if (decoded.bitmap.isEmpty()) {
        // Keeps the measured size, so layouts and frames that rely on it still hold for a damaged
        // file.
        _bitmap = Bitmap::filled(_bitmap.width, _bitmap.height, kTransparent);
        return;
    }
    _bitmap = std::move(decoded.bitmap);
    _smaller = std::move(decoded.smaller);
}

void Texture::beginUpload() {
    // Waits for the worker, and rethrows what the decoder threw before a texture name is made.
    // Afterwards the future is no longer valid, so this happens once.
    if (_decoding.valid()) takeDecoded();
    _handle = bindNewTexture();
    _smallerUploaded = _sampling == Sampling::Smooth && !_smaller.empty() && canMipmap(_bitmap);
    _uploading = true;
    _nextLevel = 0;
    _nextRow = 0;
    _samplingApplied = false;
}

void Texture::continueUpload(std::size_t bytes) {
    const int levels = _smallerUploaded ? static_cast<int>(_smaller.size()) + 1 : 1;
    // With 8 MiB a call, a picture of 2048 by 2048 sends 1024 rows of level 0, then the other
    // 1024, and all the smaller levels in the third call.
    while (_nextLevel < levels && bytes > 0) {
        const Bitmap& level = _nextLevel == 0 ? _bitmap : _smaller[_nextLevel - 1];
        // At least 1, as a width of zero would divide by zero below.
        const std::size_t rowBytes = std::max<std::size_t>(level.width * Bitmap::kBytesPerPixel, 1);
        const int left = level.height - _nextRow;
        const auto fitting = static_cast<int>(std::min<std::size_t>(bytes / rowBytes, left));
        // At least one row goes up even if it exceeds the budget, so that every call makes
        // progress.
        const int rows = level.isEmpty() ? left : std::max(fitting, 1);
        uploadRows(_nextLevel, level, _nextRow, rows);
        bytes -= std::min(bytes, rows * rowBytes);
        _nextRow += rows;
        if (_nextRow >= level.height) {
            ++_nextLevel;
            _nextRow = 0;
        }
    }
    if (_nextLevel < levels) return;
    _uploading = false;
    // A new vector gives the memory back, which `clear` would not.
    _bitmap.pixels = std::vector<std::uint8_t>();
    _smaller = std::vector<Bitmap>();
}

void Texture::applySampling() {
    const GLint filter = _sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = _sampling == Sampling::Smooth && canMipmap(_bitmap);
    // Generated from level 0, so that must be complete. The flag spares one generation only; a
    // later return to `Smooth` generates the levels again.
    if (mipmapped && !std::exchange(_smallerUploaded, false)) glGenerateMipmap(GL_TEXTURE_2D);
    // Needed without mipmaps too: GL's default filter expects them, and the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    _samplingApplied = true;
}

Frame Frame::whole(Texture* texture) {
    return texture ? Frame{texture, {{}, texture->pixelSize()}} : Frame{};
}

Size Frame::size() const {
    return texture ? pixels.size() / texture->pixelsPerUnit() : Size{};
}

// A picture 64 pixels from the left of a texture 256 wide gets x = 0.25.
Rect Frame::uv() const {
    if (!texture) return {};
    const Size whole = texture->pixelSize();
    return {pixels.x / whole.width, pixels.y / whole.height, pixels.width / whole.width,
            pixels.height / whole.height};
}

}  // namespace engine
