/*
 * Builds the frame shared by the input popups in two steps. A derived popup calls `beginPanel`
 * first, stacks its own contents on `_pPanel` above the height that call returns, and ends with
 * `finishPanel`, which adds the title, fits the panel's height and opens it.
 */
#include "screens/popups/inputPopupBase.h"

#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/textRoundBox.h"
#include "ui_toolkit/panel/woodPanel.h"

namespace {

constexpr int kInputDimOpacity = 50;
constexpr float kButtonY = 30;
constexpr float kButtonOffset = 100;

}  // namespace

float inputPopupBase::beginPanel(float lift) {
    addBackdrop(kInputDimOpacity);
    // The height is provisional, because the contents are not known until `finishPanel`.
    _pPanel = add(woodPanel::create({PANEL_WIDTH, PANEL_WIDTH}, woodPanel::POPUP), windowCenter(lift), 1);

    const auto addButton = [this](const char* key, float x, std::function<void()> handler) {
        return placeButton(_pPanel,
                           spriteButton::create(textRoundBox::create(localized(key), textRoundBox::DARK)),
                           {.at = {x, kButtonY}, .z = zorder::kContent, .anchor = engine::anchor::kBottom},
                           std::move(handler), {});
    };
    _pOkBtn = addButton("BTN_TEXT_OK", MIDDLE_X - kButtonOffset, withClick([this] { onOk(); }));
    // Stays so until the derived popup finds its input acceptable and enables the button.
    _pOkBtn->setEnabled(false);
    addButton("BTN_TEXT_CANCEL", MIDDLE_X + kButtonOffset, [this] { onClose(); });
    return kButtonY + _pOkBtn->height();
}

void inputPopupBase::finishPanel(const std::string& title, float fontSize, float y, float margin) {
    Node* const label =
        _pPanel->add(makeLabel(title, {.size = fontSize, .color = palette::kBrown, .outline = 1}),
                     {MIDDLE_X, y}, zorder::kContent);
    shrinkToWidth(label, FIELD_WIDTH);
    // A title at 300 with a margin of 40 gives a panel 340 high.
    _pPanel->setSize({PANEL_WIDTH, y + margin});
    popIn(_pPanel);
}
