/*
 * Takes a number from a keypad drawn below the panel. A key press goes to `onKey`, which works out
 * the new number and refuses one above the maximum; `changeNumber` then refreshes the display and
 * the state of OK. The number so far lives in `_nNumber`, and 0 also stands for nothing entered.
 * OK either opens the matching layer for a friend room or hands the number to `_fnResult`, and
 * then the popup goes away.
 */
#include "screens/popups/inputNumberPopup.h"

#include "game/GameManager.h"
#include "game/overlays/matchingLayer.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/popup/alertBox.h"

namespace anchor = engine::anchor;

namespace {

constexpr float kLiftAboveKeypad = 40;
constexpr float kStripHeight = 60;

constexpr float kKeyboardHeight = 210;
constexpr float kKeyboardGap = 10;
constexpr engine::Color kKeyboardColor{220, 220, 220};
constexpr engine::Size kKeySize{94, 80};
constexpr float kKeyPitch = 106;
constexpr float kTopRowY = 110;
constexpr float kBottomRowY = 20;
constexpr int kDigitsInRow = 5;
constexpr int kColumns = kDigitsInRow + 1;
constexpr int kDeleteKey = -1;

struct Wording {
    std::string title;
    std::string message;
};

// Purposes other than the two handled here get an empty title and message.
Wording wordingFor(TGAME_TYPE purpose, int minimum, int maximum) {
    switch (purpose) {
        case TGAME_QUIZ:
            return {localized("TITLE_IN_QUIZ"), localized("MSG_INUPT_NUMBER_QUIZ", minimum, maximum)};
        case TGAME_ONLINE:
            return {localized("TITLE_IN_CHANNEL"), localized("MSG_INUPT_NUMBER_CH", minimum, maximum)};
        default: return {};
    }
}

}  // namespace

inputNumberPopup* inputNumberPopup::create(TGAME_TYPE purpose, int minimum, int maximum) {
    return openPopup<inputNumberPopup>(purpose, minimum, maximum);
}

bool inputNumberPopup::init(TGAME_TYPE purpose, int minimum, int maximum) {
    _nPurpose = purpose;
    _nMin = minimum;
    _nMax = maximum;

    const float stripY = beginPanel(kLiftAboveKeypad) + 10;
    Node* const strip =
        _pPanel->place(engine::ColorBox::create({FIELD_WIDTH, kStripHeight}, palette::kLightText),
                       {.at = {MIDDLE_X, stripY}, .z = zorder::kContent, .anchor = anchor::kBottom});
    _pNumber =
        strip->place(makeDigits(kPlainDigits), {.at = strip->center(), .scale = 0.8, .color = palette::kInk});

    const Wording wording = wordingFor(purpose, minimum, maximum);
    const float messageY = stripY + 110;
    _pPanel->add(makeLabel(wording.message, {.size = 30, .color = palette::kLightText, .width = FIELD_WIDTH}),
                 {MIDDLE_X, messageY}, zorder::kContent);
    finishPanel(wording.title, 38, messageY + 70, 40);

    // Has to follow `finishPanel`, because the keyboard hangs below the panel's lower edge and the
    // panel gets its final height only there.
    makeKeyboard();
    // Shows the placeholder and sets OK for the starting number 0, using the limits stored at the
    // top.
    changeNumber();
    return true;
}

void inputNumberPopup::makeKeyboard() {
    const engine::Point top = _pPanel->position() - engine::Point(0, _pPanel->height() / 2 + kKeyboardGap);
    Node* const keyboard =
        place(engine::ColorBox::create({gameManager()._sWinSize.width, kKeyboardHeight}, kKeyboardColor),
              {.at = top, .z = zorder::kContent, .anchor = anchor::kTop});
    for (int column = 0; column < kDigitsInRow; ++column) {
        // Column 0 gets the digits 0 and 5, column 4 gets 4 and 9. The delete key takes the sixth
        // column of the top row, and the place below it stays empty.
        addKey(keyboard, column, column, kTopRowY);
        addKey(keyboard, column + kDigitsInRow, column, kBottomRowY);
    }
    addKey(keyboard, kDeleteKey, kDigitsInRow, kTopRowY);
}

void inputNumberPopup::addKey(Node* keyboard, int key, int column, float y) {
    // Centres the six columns: column 0 lies at -2.5 * 106 = -265 from the middle and column 5 at
    // +265. Dividing by 2.0 matters, since an integer division would give 2 and shift the row.
    const float x = keyboard->width() / 2 + kKeyPitch * static_cast<float>(column - (kColumns - 1) / 2.0);
    Node* const button =
        placeButton(keyboard, spriteButton::create(makeRoundBox(kKeySize)),
                    {.at = {x, y}, .anchor = anchor::kBottom}, [this, key] { onKey(key); }, {});
    if (key == kDeleteKey) {
        button->add(engine::Sprite::create("kbback_img"), button->center(), zorder::kContent);
    } else {
        button->place(makeDigits(kPlainDigits, std::to_string(key)),
                      {.at = button->center(), .z = zorder::kContent, .scale = 0.7, .color = palette::kInk});
    }
}

void inputNumberPopup::onKey(int key) {
    // Worked out as `long long`, so that another digit cannot overflow an `int` before the limit
    // is checked. With 15 entered, key 7 gives 157, and delete gives 1.
    const long long candidate = key == kDeleteKey ? _nNumber / 10 : _nNumber * 10LL + key;
    // A refused key leaves the number as it was: with a maximum of 150, 157 is dropped and 15
    // stays. The minimum is not checked here, because a number half typed may still lie below it.
    if (candidate > _nMax) return playFx(FX_NOT_INPUT);
    playFx(FX_CLICK);
    _nNumber = static_cast<int>(candidate);
    changeNumber();
}

void inputNumberPopup::changeNumber() {
    _pOkBtn->setEnabled(_nNumber >= _nMin && _nNumber <= _nMax);
    // A leading zero leaves the number at 0, so the display keeps its underscore.
    _pNumber->setText(_nNumber == 0 ? "_" : std::to_string(_nNumber));
}

void inputNumberPopup::onOk() {
    if (_nPurpose == TGAME_ONLINE) {
        // Without a network the popup stays open and keeps the number, so OK can be tapped again.
        if (!requireNetwork()) return;
        matchingLayer::open(matchingLayer::FRIEND_ROOM_BASE + _nNumber);
    } else if (_nPurpose == TGAME_QUIZ && _fnResult) {
        // Runs while the popup still exists, as the removal comes after it. An unset callback is
        // skipped, since calling an empty `std::function` throws.
        _fnResult(_nNumber);
    }
    removeFromParent();
}
