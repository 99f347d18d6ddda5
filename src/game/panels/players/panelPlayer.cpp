/*
 * Adds a stone, a clock and a dimming cover to the profile of one side of a game. setCurrentDol
 * runs the clock on this side's turn and covers the strip on the other's. setResult stops the
 * clock, keeps the result and stores the change that bookResult answers; the version here books
 * the opponent, and panelMyPlayer replaces it.
 */
#include "game/panels/players/panelPlayer.h"

#include <algorithm>

#include "engine/scene/ColorBox.h"
#include "game/GameManager.h"
#include "game/board/spDol.h"
#include "game/panels/timeProgress.h"
#include "game/panels/userInfoPopup.h"
#include "online/match/gameCenterMpSvr.h"
#include "ui_toolkit/Palette.h"

namespace {
constexpr int kWaitCoverOpacity = 100;
}

void panelPlayer::build() {
    const KIVO::TDOLTYPE mine = gameManager()._nMyDolType;
    _nDolType = getType() == PANEL_MY_PLAYER ? mine : KIVO::opponentOf(mine);

    addProfile();
    setClickCallback(false, [this] { userInfoPopup::create(getType()); });
    _pStone = place(spDol::create(_nDolType), {.at = {156, 31}, .z = zorder::kContent, .scale = 0.5});
    _pClock = add(timeProgress::create(width() - 200), {186, 16}, zorder::kContent);
    _pWaitCover = place(engine::ColorBox::create(size(), palette::kDark.withAlpha(kWaitCoverOpacity)),
                        {.z = zorder::kFront, .visible = false});
    _pWaitCover->setTouchEnabled(true);
    resetUserInfo();
}

void panelPlayer::changeOnlyUserInfo() {
    // The profile layout moves the name down to where the stone and the clock stand, so both have
    // to go.
    _pStone->setVisible(false);
    _pClock->setVisible(false);
    panelProfile::changeOnlyUserInfo();
}

void panelPlayer::setCurrentDol(KIVO::TDOLTYPE toMove) {
    _pClock->enable(toMove == _nDolType, false);
    _pWaitCover->setVisible(toMove != _nDolType);
}

void panelPlayer::setResult(GAMERESULT::TRESULT result, const SRATINGS& before) {
    _pClock->enable(false, true);
    _nResult = result;
    _nRatingChange = result == GAMERESULT::TRESULT_CANCEL ? 0 : bookResult(result, before);
}

int panelPlayer::getOutcome(GAMERESULT::TRESULT result) {
    // Whatever is neither a win nor a loss counts as 0.
    return result == GAMERESULT::TRESULT_WIN ? 1 : result == GAMERESULT::TRESULT_LOSE ? -1 : 0;
}

int panelPlayer::bookResult(GAMERESULT::TRESULT result, const SRATINGS& before) {
    if (gameManager()._nGameType != TGAME_ONLINE) return 0;
    unsigned& rating = gameCenterMpSvr::getInstance()->_opGameData.rating;
    // Reckoned from the opponent's side, so the two ratings change places.
    const int change = GameManager::getAddRate(getOutcome(result), before.other, before.mine);
    // The sum is signed and 64 bits wide, so it can fall below zero and be caught: 20 - 50 gives
    // -30 and is stored as 0, where unsigned arithmetic would wrap round to a huge rating.
    rating = static_cast<unsigned>(std::max<std::int64_t>(std::int64_t{rating} + change, 0));
    return change;
}

void panelPlayer::showResultSp(GAMERESULT::TRESULT result) {
    panelProfile::showResultSp(result);
    // The game may have ended on the other side's turn, and setResult leaves the cover as it was.
    _pWaitCover->setVisible(false);
}
