#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

bool canMipmap(const Bitmap& bitmap) {
    if (std::has_single_bit(static_cast<unsigned>(bitmap.width)) &&
        std::has_single_bit(static_cast<unsigned>(bitmap.height))) {
        return true;
    }
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, "GL_OES_texture_npot");
}

}  // namespace

Texture* Texture::create(Bitmap bitmap, float pixelsPerUnit, Sampling sampling) {
    return make<Texture>(std::move(bitmap), pixelsPerUnit, sampling);
}

Texture* Texture::deferred(std::string fileBytes, float pixelsPerUnit) {
    Bitmap measured = Bitmap::measure(fileBytes);
    if (measured.width == 0 || measured.height == 0) return nullptr;
    Texture* texture = create(std::move(measured), pixelsPerUnit);
    texture->_fileBytes = std::move(fileBytes);
    return texture;
}

Texture::Texture(Bitmap bitmap, float pixelsPerUnit, Sampling sampling)
    : _bitmap(std::move(bitmap)), _pixelsPerUnit(pixelsPerUnit), _sampling(sampling) {}

void Texture::setSampling(Sampling sampling) {
    _sampling = sampling;
    _samplingApplied = false;
}

unsigned Texture::bind() {
    if (_handle.name()) {
        glBindTexture(GL_TEXTURE_2D, _handle.name());
    } else {
        upload();
    }
    if (!_samplingApplied) applySampling();
    return _handle.name();
}

void Texture::decode() {
    Bitmap decoded = Bitmap::decode(std::exchange(_fileBytes, std::string()));
    _bitmap =
        decoded.isEmpty() ? Bitmap::filled(_bitmap.width, _bitmap.height, kTransparent) : std::move(decoded);
}

void Texture::upload() {
    if (!_fileBytes.empty()) decode();
    _handle = bindNewTexture();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _bitmap.width, _bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _bitmap.isEmpty() ? nullptr : _bitmap.pixels.data());
    _bitmap.pixels = std::vector<std::uint8_t>();
    _samplingApplied = false;
}

void Texture::applySampling() {
    const GLint filter = _sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = _sampling == Sampling::Smooth && canMipmap(_bitmap);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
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

Rect Frame::uv() const {
    if (!texture) return {};
    const Size whole = texture->pixelSize();
    return {pixels.x / whole.width, pixels.y / whole.height, pixels.width / whole.width,
            pixels.height / whole.height};
}

}  // namespace engine
