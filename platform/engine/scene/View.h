#pragma once

#include "engine/render/Geometry.h"

namespace engine {

/// Fits the design area, whole and centred, into the pixels of the window; the rest is left black.
class View {
public:
    /// Until one is set, the design size is the frame size.
    explicit View(Size frameSize) : _frameSize(frameSize), _designSize(frameSize) {}

    /// The window's drawable size in pixels.
    Size frameSize() const { return _frameSize; }
    void setFrameSize(Size pixels) { _frameSize = pixels; }
    Size designSize() const { return _designSize; }
    void setDesignSize(Size units) { _designSize = units; }

    float pixelsPerUnit() const;
    /// The whole pixels that show the design area.
    Rect viewport() const;
    /// Between window pixels, counted from the top left, and the scene's space.
    Point toScene(Point pixel) const;
    Point toPixel(Point scenePoint) const;

private:
    Size _frameSize;
    Size _designSize;
};

}  // namespace engine
