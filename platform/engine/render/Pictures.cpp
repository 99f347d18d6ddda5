/*
 * Loads pictures on demand and keeps them by key, next to the frames cut from sprite sheets. File
 * textures go through `load`, which defers decoding and also queues a weak reference, so that
 * `uploadDecoded` can move pixels to the graphics processor between frames. The queue does not
 * keep a removed texture alive.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Files.h"
#include "engine/core/MissingResource.h"
#include "engine/core/PropertyList.h"

namespace engine {

Texture* Pictures::texture(const std::string& file) {
    Texture* found = tryTexture(file);
    if (!found) reportMissingResource("picture", file);
    return found;
}

Texture* Pictures::tryTexture(const std::string& file) {
    return load(file, file.find("@2x") == std::string::npos ? 1 : 2);
}

Texture* Pictures::load(const std::string& file, float pixelsPerUnit) {
    // The first load settles the scale: a later request for the same file gets the held texture,
    // whatever `pixelsPerUnit` it passes. Failures are not stored, so the next request reads the
    // file again.
    if (Texture* known = findTexture(file)) return known;
    Texture* texture = Texture::deferred(files::read(file).value_or(""), pixelsPerUnit);
    if (texture) {
        _textures[file] = texture;
        _notUploaded.emplace_back(texture);
    }
    return texture;
}

Texture* Pictures::findTexture(const std::string& key) const {
    const auto found = _textures.find(key);
    return found == _textures.end() ? nullptr : found->second.get();
}

Texture* Pictures::addTexture(const std::string& key, Bitmap bitmap) {
    if (bitmap.isEmpty()) return nullptr;
    return _textures[key] = Texture::create(std::move(bitmap));
}

void Pictures::removeTexture(const std::string& key) {
    _textures.erase(key);
}

void Pictures::removeTexture(const Texture* texture) {
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

bool Pictures::uploadDecoded() {
    // Dropped textures and those already uploaded, perhaps by being drawn, leave the queue first,
    // so the search below dereferences only live ones.
    std::erase_if(_notUploaded,
                  [](const WeakRef<Texture>& waiting) { return !waiting || waiting->isUploaded(); });
    // The search stops at the first texture that uploads something, which limits the work of one
    // call and favours the oldest.
    return std::ranges::any_of(
        _notUploaded, [](const WeakRef<Texture>& waiting) { return waiting->uploadSomeIfDecoded(); });
}

bool Pictures::loadSheet(const std::string& file) {
    const ValueMap sheet = readPropertyList(file);
    const std::string pictureName = lookUp(sheet, "picture").asString();
    const float scale = lookUp(sheet, "scale").asFloat();

    const std::string picture = std::filesystem::path(file).replace_filename(pictureName);
    // An empty name is caught here because the path would then be just the folder. A missing, zero
    // or negative scale counts as 1.
    Texture* texture = pictureName.empty() ? nullptr : load(picture, scale > 0 ? scale : 1);
    if (!texture) {
        reportMissingResource("sprite sheet", file);
        return false;
    }
    for (const auto& [name, entry] : lookUp(sheet, "frames").asMap()) {
        const ValueList& box = entry.asList();
        // A malformed frame is skipped without failing the sheet; asking for it later reports it
        // as missing.
        if (box.size() != 4) continue;
        addFrame(name, {texture, Rect(box[0].asInt(), box[1].asInt(), box[2].asInt(), box[3].asInt())});
    }
    return true;
}

void Pictures::addFrame(const std::string& name, Frame frame) {
    _frames[name] = std::move(frame);
}

Frame Pictures::frame(const std::string& name) const {
    const auto found = _frames.find(name);
    if (found != _frames.end()) return found->second;
    reportMissingResource("sprite frame", name);
    return {};
}

}  // namespace engine
