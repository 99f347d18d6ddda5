#include "ui_toolkit/popup/alertBox.h"

#include <algorithm>
#include <array>

#include "_common/device/PlatformManager.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/textRoundBox.h"
#include "ui_toolkit/panel/woodPanel.h"

namespace {

constexpr std::array kCaptionKeys{"BTN_TEXT_OK", "BTN_TEXT_YES", "BTN_TEXT_NO"};

constexpr float kWidth = 540;
constexpr float kLift = 40;
constexpr float kOpeningSeconds = 0.15f;
constexpr float kMessageWidth = 500;
/// Above and below the message.
constexpr float kMessageMargin = 40;
constexpr float kButtonRowHeight = 100;
constexpr float kButtonY = 66;
constexpr float kButtonRowWidth = kWidth - 26;
constexpr float kPairSpacing = 220;

}  // namespace

alertBox* alertBox::create(const std::string& message, const Callback& unused, int dimOpacity) {
    return openPopup<alertBox>(message, unused, dimOpacity);
}

bool alertBox::init(const std::string& message, const Callback&, int dimOpacity) {
    addBackdrop(dimOpacity);
    _pPanel = add(woodPanel::create({kWidth, 0}, woodPanel::POPUP), windowCenter(kLift), 1);
    _pMessage = _pPanel->place(makeLabel(message, {.size = 30, .width = kMessageWidth}),
                               {.z = zorder::kContent, .anchor = engine::anchor::kBottom});
    rePositionBtn();
    popIn(_pPanel, kOpeningSeconds);
    return true;
}

void alertBox::addBtn(int kind, Callback callback) {
    if (kind < BTN_OK || kind > BTN_NO) return;
    removeBtn(kind);
    spriteButton* button =
        spriteButton::create(textRoundBox::create(localized(kCaptionKeys[kind]), textRoundBox::DARK));
    button->setTag(kFirstButtonTag + kind);
    button->onTap([this, kind] { onClick(kind); });
    _vecBtn.push_back({kind, _pPanel->add(button, zorder::kFace), std::move(callback)});
    rePositionBtn();
}

void alertBox::removeBtn(int kind) {
    const auto item = std::ranges::find(_vecBtn, kind, &SBtnItem::kind);
    if (item == _vecBtn.end()) return;
    item->button->removeFromParent();
    _vecBtn.erase(item);
}

void alertBox::onClick(int kind) {
    const auto item = std::ranges::find(_vecBtn, kind, &SBtnItem::kind);
    if (item != _vecBtn.end()) answer(item->callback);
}

void alertBox::onAndroidBackPress() {
    const auto item = std::ranges::find_if(_vecBtn, [](const SBtnItem& each) { return bool(each.callback); });
    answer(item == _vecBtn.end() ? Callback() : item->callback);
}

void alertBox::answer(Callback callback) {
    leavePopupStack();
    if (callback) callback();
    onClose();
}

void alertBox::rePositionBtn() {
    const float messageY = kMessageMargin + (_vecBtn.empty() ? 0 : kButtonRowHeight);
    _pMessage->setPosition({kWidth / 2, messageY});
    _pPanel->setSize({kWidth, messageY + _pMessage->height() + kMessageMargin});
    if (_vecBtn.empty()) return;

    const auto count = static_cast<float>(_vecBtn.size());
    const float spacing = _vecBtn.size() == 2 ? kPairSpacing : kButtonRowWidth / count;
    float x = (kWidth - spacing * (count - 1)) / 2;
    for (const SBtnItem& item : _vecBtn) {
        item.button->setPosition({x, kButtonY});
        x += spacing;
    }
}

alertBox* showAlert(const std::string& message, alertBox::Callback onOk) {
    alertBox* box = alertBox::create(message);
    box->addBtn(alertBox::BTN_OK, std::move(onOk));
    return box;
}

bool requireNetwork() {
    if (PlatformManager::getInstance()->isNetworkAvailable()) return true;
    showAlert(localized("alert_msg_needs_network"));
    return false;
}
