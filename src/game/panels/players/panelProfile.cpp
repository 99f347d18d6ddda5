/*
 * Lays out a player's picture, flag, grade, rating and name, either above a clock or as a profile
 * without one. The data comes as a PlayerCard, which showCard keeps so that layOutTexts can run
 * again when the layout or the name's width changes. A profile block takes the profile layout in
 * build, a player's strip when showResultSp gets TRESULT_NONE. addProfile has to run first, since
 * the layout works on the nodes it creates.
 */
#include "game/panels/players/panelProfile.h"

#include <algorithm>

#include "_common/text/StrUtil.h"
#include "engine/ui/ScrollView.h"
#include "game/GameManager.h"
#include "game/data/SGIBO_RECORD.h"
#include "game/panels/userPicture.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "screens/popups/inputNicknamePopup.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spFlag.h"
#include "ui_toolkit/display/spGameFinishAni.h"
#include "ui_toolkit/label/Labels.h"

using engine::Point;
namespace anchor = engine::anchor;

namespace {

constexpr float kProfileScale = 0.9f;
constexpr float kTextX = 138;
constexpr float kGradeX = 186;
constexpr float kRightMargin = 16;

/// The heights of the grade with its flag, and of the bottom of the name's view.
struct Rows {
    float grade;
    float name;
};
// The name's line stands at 45 + 30 = 75, the same height as the rating, which is hidden in this
// layout.
constexpr Rows kAboveClock{117, 45};
// The name's line goes to 2 + 30 = 32, which leaves 75 free for the rating, between the name and
// the grade at 117.
constexpr Rows kAroundRating{117, 2};
// Two rows remain, at 100 and 19 + 30 = 49, about evenly spaced around 75.
constexpr Rows kWithoutRating{100, 19};
constexpr float kRatingY = 75;
/// A name keeps its size on one line, and what is too long for the view is cut off.
constexpr float kNameViewHeight = 120;
constexpr float kNameLineY = 30;

constexpr float kResultScale = 0.5f;
constexpr float kResultMargin = 20;
constexpr float kResultY = 101;

// A row of the record list has its preview and its stone at the right.
constexpr Point kRecordResultShift{-100, 16};
/// A stored result is fainter than the one of the game in play.
constexpr int kResultOpacity = 180;
constexpr int kRecordResultOpacity = 150;
constexpr float kRecordNameWidth = 350;

}  // namespace

void panelProfile::build() {
    addProfile();
    setScale(kProfileScale);
    // The base class has made the wooden bar, but a profile block shows without it.
    _pBack->setVisible(false);
    changeOnlyUserInfo();
    resetUserInfo();
}

void panelProfile::addProfile() {
    _pPicture = place(userPicture::create(),
                      {.at = {10, height() / 2}, .z = zorder::kContent, .anchor = anchor::kLeft});
    _pInfo = add(Node::create(size()), Z_INFO);
    _pFlag = _pInfo->place(spFlag::create("us"), {.anchor = anchor::kLeft});
    for (LabelEx** label : {&_pGrade, &_pRating}) {
        *label = _pInfo->place(makeLabel({}, {.size = 36, .color = palette::kLightText}),
                               {.anchor = anchor::kLeft});
    }
    _pRating->setPosition({kTextX, kRatingY});

    // A strip 720 wide leaves the name 720 - 138 - 16 = 566.
    _fNameWidth = width() - kTextX - kRightMargin;
    _pNameView = _pInfo->add(engine::ScrollView::create({_fNameWidth, kNameViewHeight}));
    // The view is there to cut off a long name, not to be scrolled.
    _pNameView->setTouchEnabled(false);
    _pName = _pNameView->content()->place(makeLabel({}, {.size = 36, .color = palette::kLightText}),
                                          {.at = {0, kNameLineY}, .anchor = anchor::kLeft});
}

void panelProfile::changeOnlyUserInfo() {
    _bInfoLayout = true;
    layOutTexts();
}

PlayerCard panelProfile::readCard() const {
    switch (getType()) {
        case PANEL_MY_PLAYER:
        case PANEL_MY_INFO: return PlayerCard::ofMe();
        case PANEL_ONLINE_OPPONENT:
        case PANEL_OPPONENT_INFO: return PlayerCard::ofOnlineOpponent();
        // The remaining kinds, such as PANEL_AI_OPPONENT and PANEL_AI_INFO, show the computer at
        // the selected level.
        default: return PlayerCard::ofComputer(GameManager::SELECTED_LEVEL);
    }
}

void panelProfile::resetUserInfo() {
    showCard(readCard());
    enableMark(_bMark);
}

void panelProfile::showCard(PlayerCard card) {
    // Stored before anything is shown, since layOutTexts takes the name and isComputer from it.
    _card = std::move(card);
    _card.showPicture(_pPicture);
    _pFlag->change(_card.country);
    _pGrade->setText(_card.grade);
    _pRating->setText(_card.rating);
    layOutTexts();
}

void panelProfile::layOutTexts() {
    // A strip with a clock uses the first rows even against the computer; only the profile layout
    // asks whether there is a rating.
    const Rows rows = !_bInfoLayout ? kAboveClock : _card.isComputer ? kWithoutRating : kAroundRating;
    _pFlag->setPosition({kTextX, rows.grade});
    _pGrade->setPosition({kGradeX, rows.grade});
    _pRating->setVisible(_bInfoLayout && !_card.isComputer);
    _pNameView->setPosition({kTextX, rows.name});
    _pNameView->setSize({_fNameWidth, kNameViewHeight});
    // Names come from other players, and may hold line breaks.
    _pName->setText(StrUtil::ReplaceString(_card.name, "\n", " "));
}

void panelProfile::setNameWidth(float width) {
    _fNameWidth = width;
    layOutTexts();
}

void panelProfile::enableMark(bool on) {
    // The wish is kept even while the picture cannot be tapped. setClickCallback applies it again
    // once it can, so the two calls may come in either order.
    _bMark = on;
    _pPicture->showMark(on && _pPicture->isEnabled());
}

void panelProfile::setClickCallback(bool withName, std::function<void()> callback) {
    // An empty callback changes nothing, not even the tap on the name that withName asks for.
    if (!callback) return;
    _pPicture->setEnabled(true);
    _pPicture->onTap(std::move(callback));
    enableMark(_bMark);
    if (!withName) return;

    // The name's view takes no touches, so a button of its own lies over the texts. With the
    // picture at x 10 it starts at 150, while the texts start at 138.
    placeButton(this, spriteButton::create(engine::Size(200, 140)),
                {.at = _pPicture->position() + Point(140, 0), .z = zorder::kFront, .anchor = anchor::kLeft},
                [] { inputNicknamePopup::create(myPlayerInfo().getRealUserName(false)); }, {});
}

void panelProfile::showResultSp(GAMERESULT::TRESULT result) {
    if (result == GAMERESULT::TRESULT_NONE) {
        result = _nResult;
        changeOnlyUserInfo();
        // Reads the card anew, so that the profile shows the rating as booked by setResult.
        resetUserInfo();
    }
    placeResult(result, {width() - kResultMargin, kResultY}, kResultOpacity);
}

void panelProfile::resetData(const SGIBO_RECORD& record) {
    // Only ever narrows: a smaller width from setNameWidth stays, and a larger one is cut to 350.
    _fNameWidth = std::min(_fNameWidth, kRecordNameWidth);
    showCard(PlayerCard::ofOpponentIn(record));
    // In a row 720 wide the result ends at 720 - 20 - 100 = 600, at a height of 101 + 16 = 117.
    placeResult(record.ort, Point(width() - kResultMargin, kResultY) + kRecordResultShift,
                kRecordResultOpacity);
}

void panelProfile::placeResult(GAMERESULT::TRESULT result, Point right, int opacity) {
    // Both callers may come more than once, and without this the results would pile up.
    if (_pResult) _pResult->removeFromParent();
    _pResult =
        place(spGameFinishAni::create(result), {.at = right, .z = zorder::kFront, .anchor = anchor::kRight});
    _pResult->setOpacity(opacity);
    // The result must fit between the longer of these two texts and its own right edge: with an
    // edge at 700 and texts up to 400 it gets 700 - 400 - 16 = 284. The texts are measured as they
    // stand, which is why resetData shows the card before it places the result.
    const float textsEnd = std::max(_pGrade->bounds().right(), _pRating->bounds().right());
    shrinkToWidth(_pResult, right.x - textsEnd - kRightMargin, kResultScale);
}
