#include "engine/text/SystemTextBlock.h"

#include <algorithm>

namespace engine {
namespace {

/// Magnifications this close, as a fraction, are the same to the eye.
constexpr float kTolerance = 0.002f;
/// How far a growing text may be stretched before it is painted again.
constexpr float kMostStretch = 1.3f;

bool isClose(Scale one, Scale other) {
    return std::abs(one.x - other.x) <= kTolerance * one.x && std::abs(one.y - other.y) <= kTolerance * one.y;
}

}  // namespace

void SystemTextBlock::draw(Renderer& renderer, const DrawState& state) {
    Transform transform = state.transform;
    if (transform.apply(_paragraph.inkArea()).intersection(renderer.visibleArea()).isEmpty()) return;

    const float pixelsPerUnit = renderer.pixelsPerUnit();
    const Scale seen(transform.xAxis.length() * pixelsPerUnit, transform.yAxis.length() * pixelsPerUnit);
    const Scale resolution = resolutionFor(seen, pixelsPerUnit);
    const Color color = state.tint.withAlpha(kOpaque);
    if (!_texture || resolution != _resolution || color != _color) paint(resolution, color);
    _lastSeen = seen;

    // Texels that fall on pixels stay sharp.
    if (isClose(seen, _resolution)) transform.origin = renderer.snappedToPixel(transform.origin);
    renderer.drawQuad({_texture}, {transform, kWhite.withAlpha(state.tint.a)}, _area);
}

Scale SystemTextBlock::resolutionFor(Scale seen, float pixelsPerUnit) const {
    if (!_texture) return seen;
    if (isClose(seen, _resolution)) return _resolution;
    if (seen == _lastSeen) return seen;

    // The magnification is changing. What grows from nothing mostly ends at scale 1, so paint for that.
    const bool blurs = seen.x > _resolution.x * kMostStretch || seen.y > _resolution.y * kMostStretch;
    return blurs ? Scale(std::max(seen.x, pixelsPerUnit), std::max(seen.y, pixelsPerUnit)) : _resolution;
}

void SystemTextBlock::paint(Scale resolution, Color color) {
    Paragraph::Picture picture = _paragraph.paint(resolution, color);
    _texture = Texture::create(std::move(picture.bitmap), 1, Sampling::Linear);
    _area = picture.area;
    _resolution = resolution;
    _color = color;
    ++_paintCount;
}

}  // namespace engine
