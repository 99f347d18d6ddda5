/*
 * Lets the player type a new nickname in a panel filled from the bottom up: buttons, edit field,
 * present name, title. Each change of the text decides whether OK is enabled, and OK stores the
 * name, saves, informs the server and closes the popup. Banner ads are switched off in `init` and
 * on again in `onRemoved`, so every way of removing the popup has to pass through there.
 */
#include "screens/popups/inputNicknamePopup.h"

#include "game/GameManager.h"
#include "game/Navigation.h"
#include "online/api/commonSvrMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/firebaseManager.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/input/customEditBox.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

namespace {

constexpr std::size_t kMinNameBytes = 8;
/// Clear of an on-screen keyboard.
constexpr float kLiftAboveKeyboard = 100;
constexpr float kFieldHeight = 70;
constexpr float kTextScale = 0.84f;

}  // namespace

inputNicknamePopup* inputNicknamePopup::create(const std::string& name) {
    return openPopup<inputNicknamePopup>(name);
}

bool inputNicknamePopup::init(const std::string& name) {
    firebaseManager::getInstance()->showBannerAds(false);

    const float fieldY = beginPanel(kLiftAboveKeyboard) + 40;
    const engine::Size field{FIELD_WIDTH, kFieldHeight};
    const engine::Placement inField{
        .at = {MIDDLE_X, fieldY}, .z = zorder::kContent, .anchor = engine::anchor::kBottom};
    _pPanel->place(makeRoundBox(field), inField);
    _pEditBox =
        _pPanel->place(customEditBox::create(customEditBox::TEXT, field, localized("Nickname")), inField);
    _pEditBox->setText(name);
    _pEditBox->_textChangedCallback = [this] { onTextChanged(); };
    _pEditBox->beginEditing();

    const float nameY = fieldY + 130;
    _pCurName = _pPanel->add(makeLabel({}, {.size = 38, .color = palette::kLightText, .outline = 1}),
                             {MIDDLE_X, nameY}, zorder::kContent);
    // Needs the label made just above, as it writes to it directly.
    changeGCInfo();

    finishPanel(localized("MSG_SET_NICKNAME"), 42 * kTextScale, nameY + 90, 50);
    return true;
}

void inputNicknamePopup::onRemoved() {
    LiveInstance::onRemoved();
    // Peeks and checks for null, so the banner is restored only if the manager still exists at
    // removal.
    if (firebaseManager* const ads = firebaseManager::peekInstance()) ads->showBannerAds(true);
}

void inputNicknamePopup::changeGCInfo() {
    _pCurName->setText(myPlayerInfo().getRealUserName(true));
    shrinkToWidth(_pCurName, FIELD_WIDTH, kTextScale);
}

void inputNicknamePopup::onTextChanged() {
    // Counts bytes, not characters: in UTF-8, three Hangul syllables make 9 bytes and pass, while
    // seven Latin letters make 7 and do not.
    _pOkBtn->setEnabled(_pEditBox->getText().size() >= kMinNameBytes);
}

void inputNicknamePopup::onOk() {
    // The name has to be stored first, since `changeNickname` is handed this same player info.
    myPlayerInfo().customName = _pEditBox->getText();
    zumbraCommonSvrMgr::getInstance()->userInfo.save();
    commonSvrMgr::getInstance()->changeNickname(gameManager().UUID, myPlayerInfo());
    refreshMainMenu();
    removeFromParent();
}
