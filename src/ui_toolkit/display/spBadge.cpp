/*
 * Draws a number on a red circle that widens into a pill when the text needs more room.
 */
#include "ui_toolkit/display/spBadge.h"

#include <algorithm>

#include "_common/text/NumberText.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace {
constexpr float kDiameter = 100;
/// A thin upright slice of the circle, which stretches it into a pill.
constexpr engine::Rect kPillInsets{48, 0, 2, kDiameter};
constexpr engine::Color kBadgeRed{255, 0, 0};
constexpr float kScale = 0.35f;
constexpr float kTextMargins = 28;
constexpr engine::Point kTextShift{0, -5};
}  // namespace

spBadge* spBadge::create() {
    return engine::create<spBadge>();
}

bool spBadge::init() {
    setFrame("circle_100");
    setInsets(kPillInsets);
    setColor(kBadgeRed);
    setScale(kScale);
    _pLabel = add(makeDigits(kPlainDigits), zorder::kContent);
    setNumber(0);
    return true;
}

void spBadge::setNumber(int number) {
    // Kept as given, so `getNumber` can return a negative number although 0 is shown.
    _nNumber = number;
    setVisible(true);
    _pLabel->setText(INT2COMMASTR(std::max(number, 0)));
    // Follows the new text, whose width it needs. A label 50 wide keeps the circle of 100, while
    // one of 120 gives a pill of 148, both before the badge's own scale.
    setSize({std::max(_pLabel->width() + kTextMargins, kDiameter), kDiameter});
    _pLabel->setPosition(center() + kTextShift);
}
