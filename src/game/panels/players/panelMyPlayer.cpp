/*
 * Runs my own strip during a game: the put button, the rewind, the clock's warnings and the
 * booking of my result. setCurrentDol trades the texts for the buttons when my stone is to move.
 * setResult brings the texts back, then leaves it to the base class to stop the clock and call
 * bookResult.
 */
#include "game/panels/players/panelMyPlayer.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "game/GameManager.h"
#include "game/data/RatingLimit.h"
#include "game/panels/GameActions.h"
#include "game/panels/timeProgress.h"
#include "screens/shop/shopPopup.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/button/badgeButton.h"

namespace {

/// A rewind takes back the computer's stone and mine.
constexpr int kRewoundMoves = 2;
constexpr float kRewindOffset = 180;

/// The computer never costs rating, and lifts it no higher than its own.
int changeAgainstComputer(int outcome, panelUser::SRATINGS before) {
    const int ceiling = before.other;
    // With 4000 for me and 4010 for the computer, a gain of 30 is cut to 10. Against a computer at
    // 3900 the gap is -100, which the outer max turns into 0, as it does with any loss.
    return std::max(std::min(GameManager::getAddRate(outcome, before.mine, ceiling), ceiling - before.mine),
                    0);
}

int changeOnline(int outcome, panelUser::SRATINGS before) {
    const int change = GameManager::getAddRate(outcome, before.mine, before.other);
    // A loss stops at the minimum: from 3010, a change of -40 becomes 3000 - 3010 = -10. A gain
    // passes unchanged.
    return change < 0 ? std::max(change, panelMyPlayer::MIN_RATING - before.mine) : change;
}

}  // namespace

void panelMyPlayer::build() {
    // Comes first, since it creates the clock used below and the _pInfo that showButtons hides.
    panelPlayer::build();
    _pClock->_fnCallback = [this](int seconds) { onClock(seconds); };

    const engine::Point middle(width() / 2, BUTTON_ROW_Y);
    _pButtons = place(Node::create(size()), {.z = Z_INFO, .visible = false});
    _pPutButton = placeButton(_pButtons, woodTextButton::create(woodTextButton::PUT), {.at = middle}, put);
    if (gameManager()._nGameType == TGAME_AI) {
        _pRewind = placeButton(_pButtons, badgeButton::create(badgeButton::UNDO),
                               {.at = middle + engine::Point(kRewindOffset, 0)}, [this] { rewind(); });
    }
}

void panelMyPlayer::showButtons(bool show) {
    _pButtons->setVisible(show);
    // Only the texts give way to the buttons; picture, stone and clock hang on the strip itself
    // and stay in view.
    _pInfo->setVisible(!show);
}

void panelMyPlayer::setCurrentDol(KIVO::TDOLTYPE toMove) {
    panelPlayer::setCurrentDol(toMove);
    showButtons(toMove == _nDolType);
    // With 2 stones in play the rewind is hidden and with 3 it shows, so taking back two leaves at
    // least one.
    if (_pRewind) _pRewind->setVisible(countStonesInPlay() > kRewoundMoves);
}

void panelMyPlayer::enablePutBtn(bool on) {
    _pPutButton->setEnabled(on);
}

void panelMyPlayer::put() {
    KIVO::TDOLTYPE cell = KIVO::DOL_EMPTY;
    // A failed put sounds only if the cell holds no stone. The cell starts as empty, so the sound
    // also comes when putDol fails without filling it in.
    if (gameArea::_this && !gameArea::_this->putDol(&cell) && !KIVO::isStone(cell)) playFx(FX_NOT_INPUT);
}

void panelMyPlayer::onClock(int seconds) {
    // Positive seconds are a warning. At zero the time is up, which matters only while nobody has
    // won.
    if (seconds > 0) {
        playFx(FX_TIMEOUT);
        _pPutButton->run(engine::act::jumpBy(0.1f, {}, 10, 1));
    } else if (gameManager()._nWinDolType == PlayState::NO_WINNER && gameScene::_this) {
        gameScene::_this->timeOut();
    }
}

void panelMyPlayer::rewind() {
    GameManager& game = gameManager();
    if (game.itemUndo == 0) return buyRewinds();
    if (!gameScene::_this) return;

    playFx(FX_REWIND);
    gameScene::_this->getGameArea()->undo(kRewoundMoves);
    // After two stones the same side is to move, but the smaller count may now hide the rewind.
    setCurrentDol(_nDolType);
    _pClock->setFull();
    gameScene::_this->setFinishInfo(-1, -1, 0);
    --game.itemUndo;
    game.saveAllData();
    _pRewind->resetBadgeNum();
}

void panelMyPlayer::buyRewinds() {
    shopPopup* shop = shopPopup::create(TSHOP_REWIND);
    // Has to come before the clock is stopped: without a shop there would be no closing to start
    // it again.
    if (!shop) return;
    _pClock->enable(false, true);
    shop->_pDelegate = this;
    // If a result was set while the shop was open, the clock stays stopped.
    shop->_fnCloseCallback = guard([this] { _pClock->enable(_nResult == GAMERESULT::TRESULT_NONE, true); });
}

void panelMyPlayer::shopValueChanged() {
    if (_pRewind) _pRewind->resetBadgeNum();
}

void panelMyPlayer::setResult(GAMERESULT::TRESULT result, const SRATINGS& before) {
    showButtons(false);
    // The result is about to take its place.
    _pMenuButton->setVisible(false);
    panelPlayer::setResult(result, before);
}

int panelMyPlayer::bookResult(GAMERESULT::TRESULT result, const SRATINGS& before) {
    GameManager& game = gameManager();
    const int rating = static_cast<int>(game.MyOnlineGameData.rating);
    const int outcome = getOutcome(result);
    const int change =
        game._nGameType == TGAME_AI ? changeAgainstComputer(outcome, before) : changeOnline(outcome, before);

    if (userGameData* statistics = game.getGameResultStatusData(true, false)) {
        statistics->addResult(result, _nDolType == KIVO::DOL_BLACK);
    }
    if (change != 0) {
        // The change was worked out from the ratings before the game, but is added to the rating
        // as it stands now.
        game.MyOnlineGameData.rating = limitRating(rating + change);
        game.sendScoreRating();
    }
    // Saved even without a change of rating, since the statistics may have grown.
    game.saveAllData();
    return change;
}
