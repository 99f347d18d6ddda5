/*
 * Shows a ranked player, or the "More..." that asks for the next page. The same cell serves two
 * places: as a list row it is filled by `resetData` from the users in commonSvrMgr, and as the
 * player's own standing by `resetMyData` from the local game data. Both end in `show`, which sets
 * the texts first and then shrinks them to the room they have.
 */
#include "screens/lists/rankCell.h"

#include "game/GameManager.h"
#include "game/panels/PlayerCard.h"
#include "game/panels/userPicture.h"
#include "online/api/commonSvrMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spFlag.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/woodPanel.h"

using namespace engine;

namespace {

constexpr float kMiddle = rankCell::HEIGHT / 2;
constexpr float kLinePitch = 38;
constexpr float kRankWidth = 100;
constexpr float kRankScale = 1.6f;
constexpr float kFlagScale = 0.8f;
/// The lines of text end this far from the row's right edge, clear of the rank.
constexpr float kRankColumn = 130;

}  // namespace

rankCell* rankCell::create(float width, bool mine) {
    return engine::create<rankCell>(width, mine);
}

bool rankCell::init(float width, bool mine) {
    addFrame({width, HEIGHT});
    getFrame()->getBoard()->setVisible(!mine);
    _pMore = place(makeLabel(localized("More..."), {.size = 40, .color = palette::kInk}),
                   {.at = center(), .z = zorder::kContent, .visible = false});

    // Whatever describes a player hangs under this one node, so that a single `setVisible` can
    // switch the row between a player and "More...".
    _pInfo = add(Node::create(size()), zorder::kContent);
    _pPicture =
        _pInfo->place(userPicture::create(), {.at = {76, kMiddle}, .anchor = anchor::kCenter, .scale = 0.76});
    _pFlag = _pInfo->add(spFlag::create("us"), Point(150, kMiddle + kLinePitch));
    _pName = addLine({170, kMiddle + kLinePitch});
    _pGrade = addLine({136, kMiddle});
    _pRecord = addLine({136, kMiddle - kLinePitch});
    _pRank = _pInfo->place(
        makeDigits(kRimmedDigits, {}, kShadow),
        {.at = {width - 70, kMiddle - 20}, .anchor = anchor::kCenter, .color = palette::kLightText});
    return true;
}

LabelEx* rankCell::addLine(Point start) {
    return _pInfo->place(makeLabel("", {.size = 30, .color = palette::kLightText}),
                         {.at = start, .anchor = anchor::kLeft});
}

void rankCell::resetData(int row) {
    setIdx(row);
    const std::vector<SRANK_USER>& users = commonSvrMgr::getInstance()->_vecRankUser;
    // With 20 users fetched, rows 0 to 19 show players and row 20 shows "More...". The test also
    // guards the access to `users[row]`.
    const bool fetched = row < std::ssize(users);
    _pInfo->setVisible(fetched);
    _pMore->setVisible(!fetched);
    if (fetched) show(users[row]);
}

void rankCell::resetMyData() {
    const userGameData& mine = gameManager().MyOnlineGameData;
    // Puts the player's own data into the form of a ranking entry, so that `show` treats both
    // alike. No index is set and no visibility changed: the row keeps the state that `init` gave
    // it, with the information shown and "More..." hidden.
    show({.rank = static_cast<int>(mine.rank),
          .name = myPlayerInfo().getRealUserName(true),
          .imgUrl = myPlayerInfo().getRealImgUrl(),
          .country = mine.country,
          .rating = static_cast<int>(mine.rating),
          .wins = static_cast<int>(mine.wins),
          .losses = static_cast<int>(mine.losses),
          .draws = static_cast<int>(mine.draws)});
}

void rankCell::show(const SRANK_USER& user) {
    // A rank below 1 stands for no rank and shows as a dash.
    _pRank->setText(user.rank < 1 ? "-" : std::to_string(user.rank));
    // The fit depends on the width of the text, so it has to follow `setText`.
    shrinkToWidth(_pRank, kRankWidth, kRankScale);
    _pPicture->setImgUrl(user.imgUrl);
    _pFlag->change(user.country);
    _pFlag->setScale(kFlagScale);

    showName(_pName, user.name.empty() ? "Noname" : user.name, getRoomOf(_pName));
    // The rating is kept in tenths: 1234 is shown as 123.4, while the grade is worked out from the
    // whole number.
    _pGrade->setText(FORMAT_STR64("%s (%.1f)",
                                  GameManager::getGradeStr(static_cast<unsigned>(user.rating)).c_str(),
                                  user.rating / 10.0));
    _pRecord->setText(localized("WLD", user.wins, user.losses, user.draws));
    for (LabelEx* line : {_pGrade, _pRecord}) shrinkToWidth(line, getRoomOf(line));
}

// The room from the line's start to the rank's column, which holds because the lines are anchored
// at their left. In a row 640 wide, the name at 170 gets 340 and the grade at 136 gets 374.
float rankCell::getRoomOf(const Node* line) const {
    return width() - kRankColumn - line->position().x;
}
