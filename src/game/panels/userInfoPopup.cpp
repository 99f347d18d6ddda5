/*
 * Opens a box with a player's results, streak and profile over the running game. The box starts as
 * a square and is filled from the bottom up: each part is placed at the height reached so far and
 * answers where the next one begins, and the last answer becomes the box's height. The player kind
 * decides whose statistics are used and whether they are turned round. It is stored before the
 * parts are added, because they read it.
 */
#include "game/panels/userInfoPopup.h"

#include <cstdlib>

#include "_common/text/NumberText.h"
#include "engine/scene/ColorBox.h"
#include "game/GameManager.h"
#include "game/GameTexts.h"
#include "screens/menu/gameResultLayer.h"
#include "ui_toolkit/button/spriteButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/panel/woodPanel.h"

namespace anchor = engine::anchor;

namespace {

constexpr float kWidth = 540;
constexpr float kMiddle = kWidth / 2;
constexpr float kBottomMargin = 24;
constexpr float kSideMargin = 22;
constexpr int kDimOpacity = 80;
constexpr int kSeparatorOpacity = 200;
/// From a player kind to the kind of its profile.
constexpr int kProfileKindOffset = panelUser::PANEL_MY_INFO - panelUser::PANEL_MY_PLAYER;

bool isAgainstComputer() {
    return gameManager()._nGameType == TGAME_AI;
}

}  // namespace

userInfoPopup* userInfoPopup::create(panelUser::TPANEL_TYPE type) {
    return openPopup<userInfoPopup>(type);
}

bool userInfoPopup::init(panelUser::TPANEL_TYPE type) {
    const bool mine = type == panelUser::PANEL_MY_PLAYER;
    // The computer keeps no statistics: it is shown mine, from its side.
    const userGameData* data = gameManager().getGameResultStatusData(mine || isAgainstComputer(), false);
    // Refused before anything is built, if there are no statistics or the kind is not a player's.
    // The comparison relies on the player kinds standing first in the enumeration, up to the
    // computer's.
    if (!data || type > panelUser::PANEL_AI_OPPONENT) return false;
    _nType = type;

    addBackdrop(kDimOpacity)->onTap([this] { onClose(); });
    _pBox = add(woodPanel::create({kWidth, kWidth}, woodPanel::POPUP), windowCenter(), 1);

    float y = addResults(kBottomMargin);
    // My streak of 3 wins against the computer becomes -3 on its side, a losing streak of 3.
    y = addStreak(y, type == panelUser::PANEL_AI_OPPONENT ? -data->streak : data->streak);
    y = addSeparator(y);
    // The rank and the profile share the same `y`. The rank is added first, as its width is taken
    // from the name's.
    y = addProfile(y, mine ? addRank(y) : 0);

    // The height is known only now, so the touch blocker and the close button, which depend on it,
    // come after this.
    _pBox->setSize({kWidth, y});
    _pBox->add(makeTouchBlocker(_pBox->size()));
    addCloseButton(_pBox, {kWidth - 13, y - 8});
    popIn(_pBox);
    return true;
}

float userInfoPopup::addResults(float y) {
    gameResultLayer* results = gameResultLayer::create(kWidth - 24);
    // An online opponent sends its own statistics, which need no turning round.
    if (_nType == panelUser::PANEL_ONLINE_OPPONENT) results->resetDataWithInverse(false, false);
    if (_nType == panelUser::PANEL_AI_OPPONENT) results->resetDataWithInverse(true, true);
    _pBox->place(results, {.at = {kMiddle, y}, .z = zorder::kContent, .anchor = anchor::kBottom});
    return y + results->height();
}

float userInfoPopup::addStreak(float y, int streak) {
    constexpr float kRowHeight = 44;
    // Without a streak the row takes no height, and the separator moves down into its place.
    if (streak == 0) return y;
    const char* key = streak > 0 ? "%d Winning Streak" : "%d Losing Streak";
    LabelEx* label = makeLabel(localized(key, std::abs(streak)), {.size = 28, .color = palette::kInk});
    _pBox->place(label,
                 {.at = {kSideMargin, y + kRowHeight / 2}, .z = zorder::kContent, .anchor = anchor::kLeft});
    shrinkToWidth(label, kWidth - 2 * kSideMargin);
    return y + kRowHeight;
}

// A thin line, except on my own popup in a game against the computer, where it is a strip with a
// heading. The height grows by 6 + 4 = 10 or by 6 + 38 = 44.
float userInfoPopup::addSeparator(float y) {
    constexpr float kGap = 6;
    const bool withHeader = _nType == panelUser::PANEL_MY_PLAYER && isAgainstComputer();
    Node* strip = _pBox->place(makeStrip({kWidth - 24, withHeader ? 38 : 4}, kSeparatorOpacity),
                               {.at = {kMiddle, y + kGap}, .z = zorder::kContent, .anchor = anchor::kBottom});
    if (withHeader) {
        LabelEx* header = strip->add(
            makeLabel(relativeRecordsText(), {.size = 28, .color = palette::kDarkText}), strip->center());
        shrinkToWidth(header, kWidth - 2 * kSideMargin);
    }
    return y + kGap + strip->height();
}

float userInfoPopup::addProfile(float y, float rankWidth) {
    constexpr float kNameWidth = 370;
    constexpr float kTopMargin = 12;
    panelUser* profile = panelUser::create(static_cast<panelUser::TPANEL_TYPE>(_nType + kProfileKindOffset));
    _pBox->place(profile, {.at = {12, y + 4}, .z = zorder::kContent, .anchor = anchor::kBottomLeft});
    // The width is given in the profile's own units, hence the division: at a scale of 0.5, a room
    // of 370 in the box is 740 to the profile.
    profile->setNameWidth((kNameWidth - rankWidth) / profile->scale().x);
    // Uses the bounds rather than the profile's own height, since the box needs the size after
    // scaling.
    return y + profile->bounds().height + kTopMargin;
}

float userInfoPopup::addRank(float y) {
    constexpr float kRight = kWidth - kSideMargin;
    constexpr float kWidestRank = 160;
    const unsigned rank = gameManager().MyOnlineGameData.rank;
    // A rank of 0 counts as none: nothing is drawn, and the name keeps its full width.
    if (rank == 0) return 0;

    LabelEx* number =
        _pBox->place(makeDigits(kRimmedDigits, INT2COMMASTR(rank), kShadow), {.at = {kRight, y + 24},
                                                                              .z = zorder::kContent,
                                                                              .anchor = anchor::kRight,
                                                                              .color = palette::kLightText});
    shrinkToWidth(number, kWidestRank, 0.46f);
    _pBox->place(makeLabel(localized("Rank"), {.size = 24, .color = palette::kLightText, .shadow = {1, -1}}),
                 {.at = {kRight, y + 62}, .z = zorder::kContent, .anchor = anchor::kRight});
    // Measured after the shrinking, so the name gives up no more than the number really takes, at
    // most 160.
    return number->bounds().width;
}
