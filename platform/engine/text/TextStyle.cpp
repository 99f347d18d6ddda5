/*
 * Fits a text into its label: a positive box side fixes that side, and alignment shares out what
 * is left over.
 */
#include "engine/text/TextStyle.h"

namespace engine {

Size TextStyle::sizeAround(Size text) const {
    return {box.width > 0 ? box.width : text.width, box.height > 0 ? box.height : text.height};
}

float TextStyle::indentOf(float lineWidth, Size label) const {
    // Negative for a line wider than the label: centred, 120 in 100 starts at -10.
    const float room = label.width - lineWidth;
    return align == Align::Left ? 0 : align == Align::Center ? room / 2 : room;
}

float TextStyle::dropOf(float textHeight, Size label) const {
    const float room = label.height - textHeight;
    return verticalAlign == VerticalAlign::Top ? 0 : verticalAlign == VerticalAlign::Center ? room / 2 : room;
}

}  // namespace engine
