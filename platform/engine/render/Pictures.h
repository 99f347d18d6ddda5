#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// The loaded textures by key and the frames of the loaded sprite sheets by name.
class Pictures {
public:
    /// The texture of a shipped or absolute file, loaded on first use. A name with "@2x" in it holds two
    /// pixels to the unit. A file that cannot be loaded is reported as a missing resource and gives null.
    Texture* texture(const std::string& file);
    /// As `texture`, for a file that may well be absent: nothing is reported.
    Texture* tryTexture(const std::string& file);
    /// The texture held under a key, or null; nothing is loaded.
    Texture* findTexture(const std::string& key) const;
    /// Holds the bitmap under a key, in place of what was there; null for an empty bitmap.
    Texture* addTexture(const std::string& key, Bitmap bitmap);
    void removeTexture(const std::string& key);
    void removeTexture(const Texture* texture);

    /// Adds the frames of a sprite sheet: a property list with "picture" (a file beside it), "scale" (pixels
    /// to the unit) and "frames" (x, y, width and height in pixels, by name). One that cannot be read is
    /// reported.
    bool loadSheet(const std::string& file);
    void addFrame(const std::string& name, Frame frame);
    bool hasFrame(const std::string& name) const { return _frames.contains(name); }
    /// An unknown name is reported as a missing resource and gives an empty frame.
    Frame frame(const std::string& name) const;

    /// Hands a part of a loaded picture whose pixels are decoded to the graphics processor; false when none
    /// was waiting. For the time between frames, on the thread of the graphics context.
    bool uploadDecoded();

private:
    Texture* load(const std::string& file, float pixelsPerUnit);

    std::unordered_map<std::string, Ref<Texture>> _textures;
    std::unordered_map<std::string, Frame> _frames;
    /// Loaded from files and not yet drawn, oldest first.
    std::vector<WeakRef<Texture>> _notUploaded;
};

}  // namespace engine
