/*
 * Stacks nodes into a column from the bottom up and fits the result into the card's rim. A derived
 * card calls initCard(), then stack() for each node, then finishColumn(); _fColumnTop carries the
 * height reached from one call to the next.
 */
#include "screens/menu/menuCard.h"

#include <algorithm>

#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

namespace {

constexpr float kLeastSpacing = 15;
/// Each gap grows by this part of the card's spare height.
constexpr float kSpacingShare = 1.f / 6;
constexpr float kRimRoom = 8;
constexpr float kStripMargins = 20;
constexpr float kMaxCaptionWidth = 580;

}  // namespace

bool menuCard::initCard(engine::Size size, float naturalHeight) {
    if (!woodPanel::init(size, CARD)) return false;
    // A card 510 high with a natural height of 450 gets 15 + 60 / 6 = 25; a lower card keeps 15.
    _fSpacing = kLeastSpacing + std::max(size.height - naturalHeight, 0.f) * kSpacingShare;
    Node* const rim = getEdge();
    // Anchored at its centre, so the column stays in the middle of the rim when finishColumn()
    // gives it its height.
    _pColumn = rim->place(Node::create({rim->width(), 0}),
                          {.at = rim->center(), .z = zorder::kFace, .anchor = engine::anchor::kCenter});
    return true;
}

void menuCard::stackNode(Node* node, float squeeze) {
    // With a spacing of 15 and a squeeze of 10 the node stands 5 above the last one, or above the
    // column's foot if it is the first.
    const float bottom = _fColumnTop + _fSpacing - squeeze;
    // Not its bounds, for the record panel arrives flattened.
    const float height = node->height() * node->scale().x;
    _pColumn->place(node, {.at = {_pColumn->width() / 2, bottom + height / 2},
                           .z = zorder::kContent,
                           .anchor = engine::anchor::kCenter});
    _fColumnTop = bottom + height;
}

void menuCard::finishColumn(float squeeze) {
    _pColumn->setSize({_pColumn->width(), _fColumnTop + _fSpacing - squeeze});
    // Needs the final height set just before. A column that already fits keeps its size.
    _pColumn->setScale(std::min(1.f, (getEdge()->height() - kRimRoom) / _pColumn->height()));
}

engine::Node* menuCard::makeColumnStrip(float height) const {
    return makeStrip({_pColumn->width() - kStripMargins, height});
}

LabelEx* menuCard::addCaption(Node* strip) {
    return strip->add(makeLabel({}, {.size = 30, .color = palette::kDarkText}), strip->center(),
                      zorder::kFront);
}

void menuCard::setCaption(LabelEx* caption, std::string_view text) {
    caption->setText(text);
    // Follows the new text, whose width decides how far to shrink.
    shrinkToWidth(caption, kMaxCaptionWidth);
}
