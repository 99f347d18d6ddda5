#pragma once

#include <string>

/// A width and a height, in the units of the view that is asked.
struct ViewSize {
    float width = 0;
    float height = 0;

    bool operator==(const ViewSize&) const = default;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// What the platform bridge needs of the engine's view. The layer that has a window provides it
/// (`PlatformManager::setView`); until then the bridge leaves the view alone.
class PlatformView {
public:
    virtual ~PlatformView() = default;

    /// False while the engine has no view.
    virtual bool exists() const = 0;
    /// In pixels.
    virtual ViewSize frameSize() const = 0;
    virtual void setFrameSize(ViewSize size) = 0;
    /// Shows the whole design area, letterboxed.
    virtual void setDesignSize(ViewSize size) = 0;
    /// Saves the screen as a picture at that path, and forgets any texture cached for the path.
    virtual bool capture(const std::string& path) = 0;
};
