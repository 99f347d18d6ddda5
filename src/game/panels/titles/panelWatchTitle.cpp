/*
 * Heads a game that is being replayed or watched with a back button and one row for each player. A
 * watched game comes from the server manager's selection and a stored one from the record
 * manager's; both are turned into two player cards that `addPlayers` sorts by colour. A stored
 * game also gets a lock button, which has to exist before the rows because they end where it
 * begins. If nothing is selected, the back button stands alone.
 */
#include "game/panels/titles/panelWatchTitle.h"

#include "game/Navigation.h"
#include "game/board/spDol.h"
#include "game/data/moreDataMgr.h"
#include "game/panels/GameActions.h"
#include "game/panels/PanelParts.h"
#include "game/panels/PlayerCard.h"
#include "game/panels/userPicture.h"
#include "online/api/commonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"
#include "screens/lists/onlineWatchLayer.h"
#include "screens/lists/recordHistoryLayer.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/display/spFlag.h"
#include "ui_toolkit/label/Labels.h"

namespace {

constexpr int kUnlockedOpacity = 150;
constexpr float kLockInset = 44;
constexpr float kRightMargin = 12;

// A player's row.
constexpr float kRowOffset = 33;
constexpr float kStoneX = TITLE_LEFT + 20;
constexpr float kPictureX = TITLE_LEFT + 76;
constexpr float kFlagX = TITLE_LEFT + 134;
constexpr float kNameX = TITLE_LEFT + 162;

}  // namespace

void panelWatchTitle::makeWatchViewUI(bool live) {
    addBackButton(this, [this, live] { goBack(live); });
    if (live) {
        showWatchedGame();
    } else {
        showRecord();
    }
}

void panelWatchTitle::showWatchedGame() {
    const SONLINE_GAME* game = commonSvrMgr::getInstance()->getSelectedGame();
    if (!game) return;
    // The first user plays black unless `blackIdx` is 1. The empty third value leaves both cards
    // without a picture text.
    addPlayers(PlayerCard::ofPerson({game->user1Name, game->user1Country, {}}, game->user1Rating),
               PlayerCard::ofPerson({game->user2Name, game->user2Country, {}}, game->user2Rating),
               game->blackIdx != 1);
}

void panelWatchTitle::showRecord() {
    const SGIBO_RECORD* record = moreDataMgr::getInstance()->getSelectedGibo();
    if (!record) return;
    // Must come before `addPlayers`: the rows measure their names against the lock button.
    showLock(record->lk);

    PlayerCard opponent = PlayerCard::ofOpponentIn(*record);
    // The stored level counts from 0, so 0 is shown as "Lv.1".
    if (opponent.isComputer) opponent.grade = StrUtil::format("Lv.%d", record->ail + 1);
    addPlayers(PlayerCard::ofPerson(PlayerCard::ofMe(), record->mr), opponent, record->mb);
}

// Takes the players in the order of the source and passes them on by colour.
void panelWatchTitle::addPlayers(const PlayerCard& first, const PlayerCard& second, bool firstIsBlack) {
    addPlayerRow(firstIsBlack ? first : second, KIVO::DOL_BLACK);
    addPlayerRow(firstIsBlack ? second : first, KIVO::DOL_WHITE);
}

void panelWatchTitle::addPlayerRow(const PlayerCard& player, KIVO::TDOLTYPE colour) {
    // Black stands 33 above the middle of the strip and white 33 below it.
    const float y = height() / 2 + (colour == KIVO::DOL_BLACK ? kRowOffset : -kRowOffset);
    place(spDol::create(colour), {.at = {kStoneX, y}, .z = zorder::kContent, .scale = 0.46});
    player.showPicture(
        place(userPicture::create(), {.at = {kPictureX, y}, .z = zorder::kContent, .scale = 0.44}));
    add(spFlag::create(player.country), {kFlagX, y}, zorder::kContent);

    LabelEx* name = place(makeLabel({}, {.size = 30, .color = palette::kLightText}),
                          {.at = {kNameX, y}, .z = zorder::kContent, .anchor = engine::anchor::kLeft});
    // The name may run to the lock's left edge, or to 12 from the end of the strip when there is
    // no lock.
    const float right = _pLock ? _pLock->bounds().x : width() - kRightMargin;
    showName(name, "[" + player.grade + "] " + player.name, right - kNameX);
}

// Replaces the button rather than changing it, since picture and opacity both depend on the state.
// The new one takes the same place, so the names needn't be laid out again.
void panelWatchTitle::showLock(bool locked) {
    if (_pLock) _pLock->removeFromParent();
    _pLock = placeButton(this, spriteButton::create(locked ? "btn_lock" : "btn_unlock"),
                         {.at = {width() - kLockInset, height() / 2},
                          .z = zorder::kContent,
                          .opacity = locked ? engine::kOpaque : kUnlockedOpacity},
                         withClick([this] { toggleLock(); }));
}

void panelWatchTitle::toggleLock() {
    moreDataMgr& records = *moreDataMgr::getInstance();
    SGIBO_RECORD* record = records.getSelectedGibo();
    if (!record) return;
    // Flips the manager's own record through the pointer, so this has to happen before the list is
    // saved.
    record->lk = !record->lk;
    showLock(record->lk);
    records.saveGiboList();
}

void panelWatchTitle::goBack(bool live) {
    // The game is left at once, before the ad step, so the server needn't wait for it.
    if (live) gameCenterMpSvr::getInstance()->LeaveGame();
    // `live` is copied into the callback and chooses the list to return to.
    afterFullAds(this, AdPacing::Regular, [live] {
        returnToListScene(live ? onlineWatchLayer::createScene() : recordHistoryLayer::createScene(true));
    });
}
