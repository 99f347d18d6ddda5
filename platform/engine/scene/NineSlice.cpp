#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr int kSlices = 3;

/// Where the slices begin and end along one axis, from the left or the top.
struct Cuts {
    std::array<float, kSlices + 1> shown;
    std::array<float, kSlices + 1> uv;
};

Cuts cut(float picture, float middleStart, float middleLength, float shown, float uvStart, float uvLength) {
    const float first = std::clamp(middleStart, 0.0f, picture);
    const float last = std::clamp(picture - middleStart - middleLength, 0.0f, picture - first);
    // Where there is no room for both ends, they shrink alike.
    const float fit = first + last > shown ? shown / (first + last) : 1;
    const float toUv = uvLength / picture;
    return {{0, first * fit, shown - last * fit, shown},
            {uvStart, uvStart + first * toUv, uvStart + (picture - last) * toUv, uvStart + uvLength}};
}

}  // namespace

NineSlice* NineSlice::create(const std::string& frameName, const Rect& insets) {
    NineSlice* slice = create(Frame{}, insets);
    slice->setFrame(frameName);
    return slice;
}

NineSlice* NineSlice::create(const std::string& frameName, const Rect& insets, Size size) {
    NineSlice* slice = create(frameName, insets);
    slice->setSize(size);
    return slice;
}

NineSlice* NineSlice::create(const Frame& frame, const Rect& insets) {
    NineSlice* slice = make<NineSlice>();
    slice->setFrame(frame);
    slice->setInsets(insets);
    return slice;
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    const Size picture = frame().size();
    if (picture.isEmpty() || size().isEmpty()) return;
    const Size third = picture / kSlices;
    const Rect middle = _insets.isEmpty() ? Rect(third.at(anchor::kTopRight), third) : _insets;
    const Rect uv = frame().uv();
    const Cuts columns = cut(picture.width, middle.x, middle.width, width(), uv.x, uv.width);
    const Cuts rows = cut(picture.height, middle.y, middle.height, height(), uv.y, uv.height);

    const DrawState shown = flipped(state);
    for (int row = 0; row < kSlices; ++row) {
        for (int column = 0; column < kSlices; ++column) {
            const Rect part(columns.shown[column], height() - rows.shown[row + 1],
                            columns.shown[column + 1] - columns.shown[column],
                            rows.shown[row + 1] - rows.shown[row]);
            const Rect partUv(columns.uv[column], rows.uv[row], columns.uv[column + 1] - columns.uv[column],
                              rows.uv[row + 1] - rows.uv[row]);
            renderer.drawQuad(material(), shown, part, partUv);
        }
    }
}

}  // namespace engine
