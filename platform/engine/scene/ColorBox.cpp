/*
 * Makes a box whose opacity is taken from its colour's alpha, and draws it as one quad of its
 * size.
 */
#include "engine/scene/ColorBox.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorBox* ColorBox::create(Size size, Color color) {
    ColorBox* box = make<ColorBox>();
    box->setSize(size);
    box->setColor(color);
    box->setOpacity(color.a);
    return box;
}

void ColorBox::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad({}, state, {{}, size()});
}

}  // namespace engine
