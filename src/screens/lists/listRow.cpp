/*
 * Gives list rows their wooden card and an optional preview button that shows a game position. A
 * derived row calls `addFrame` first, since the button is placed by the row's width and height.
 */
#include "screens/lists/listRow.h"

#include "game/board/clippingBoard.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/panel/woodPanel.h"

using namespace engine;

namespace {

// Taken off the card's size as a whole; with the card centred, neighbouring cards show 4 across
// and 10 down between them.
constexpr Size kRowGap{4, 10};
constexpr float kPreviewWidth = 200;
constexpr float kCaptionMargin = 16;
constexpr float kCaptionY = 24;
constexpr int kPreviewZ = 300;

void addCaption(Node* preview) {
    LabelEx* const caption =
        makeLabel(localized("BTN_TEXT_WATCH2"),
                  {.size = 44, .color = palette::kLightText, .outline = 1, .shadow = kDeepShadow});
    // Leaves a margin on both sides: 200 - 2 * 16 = 168 is the widest the caption may be.
    shrinkToWidth(caption, kPreviewWidth - 2 * kCaptionMargin);
    preview->place(
        caption,
        {.at = {kPreviewWidth - kCaptionMargin, kCaptionY}, .z = zorder::kContent, .anchor = anchor::kRight});
}

}  // namespace

void listRow::addFrame(Size size) {
    setSize(size);
    _pFrame = add(woodPanel::create(size - kRowGap, woodPanel::CARD), center(), zorder::kBoard);
}

void listRow::showPreviewButton(float previewHeight, const std::string& record, std::function<void()> onTap) {
    clippingBoard* const board = clippingBoard::create({kPreviewWidth, previewHeight}, record);
    addCaption(board);

    // A reused row may still carry the button of its previous game; without this the buttons would
    // pile up. The pointer is null until the first one is shown.
    if (_pPreview) _pPreview->removeFromParent();
    _pPreview = placeButton(this, spriteButton::create(board),
                            {.at = {width() - 88, height() / 2}, .z = kPreviewZ, .scale = 0.7},
                            withClick(std::move(onTap)));
}
