/*
 * Converts between window pixels and design units, both ways through the same rounded viewport so
 * that they agree. A 1920 by 1080 frame with a 1024 by 768 design gives a 1440 by 1080 viewport,
 * 240 pixels from the left.
 */
#include "engine/scene/View.h"

#include <algorithm>

namespace engine {

float View::pixelsPerUnit() const {
    return std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
}

Rect View::viewport() const {
    const Size exact = _designSize * pixelsPerUnit();
    // At least one pixel each way, as toScene divides by these.
    const Size size(std::max(1.0f, std::round(exact.width)), std::max(1.0f, std::round(exact.height)));
    const Point margin = (_frameSize - size).center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Point View::toScene(Point pixel) const {
    const Rect port = viewport();
    return _designSize.at(
        {(pixel.x - port.x) / port.width, (_frameSize.height - pixel.y - port.y) / port.height});
}

Point View::toPixel(Point scenePoint) const {
    const Rect port = viewport();
    const Point fromBottomLeft =
        port.origin() + port.size().at({scenePoint.x / _designSize.width, scenePoint.y / _designSize.height});
    return {fromBottomLeft.x, _frameSize.height - fromBottomLeft.y};
}

}  // namespace engine
