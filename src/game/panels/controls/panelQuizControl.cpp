/*
 * Shows my stone and runs the quiz buttons. setCurrentDol enables them on my turn and makes the
 * hint available again. A hint is paid from the stored stock; with none left the shop opens
 * instead, with this panel as its delegate, so shopValueChanged can refresh the badge.
 */
#include "game/panels/controls/panelQuizControl.h"

#include "game/GameManager.h"
#include "game/board/spDol.h"
#include "game/panels/GameActions.h"
#include "game/panels/PanelParts.h"
#include "screens/quiz/QuizActions.h"
#include "screens/shop/shopPopup.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/button/badgeButton.h"

void panelQuizControl::makeQuizCtlUI() {
    _nDolType = gameManager()._nMyDolType;
    Node* inset = add(makeInset({96, 90}), center() - engine::Point(210, 0), zorder::kContent);
    inset->add(spDol::create(_nDolType), inset->center());

    _pPutButton = addBarButton(this, woodTextButton::PUT, 0, withClick([] {
                                   if (gameArea::_this) gameArea::_this->putDol();
                               }));
    _pReset = addBarTool(this, badgeButton::RESET, 160, startOver);
    _pHint = addBarTool(this, badgeButton::HINT, 262, [this] { showHint(); });
}

void panelQuizControl::startOver() {
    playFx(FX_RESET);
    rewindQuiz();
}

void panelQuizControl::showHint() {
    GameManager& game = gameManager();
    if (game.itemHint == 0) {
        if (shopPopup* shop = shopPopup::create(TSHOP_HINT)) shop->_pDelegate = this;
        // Leaves before the hint is marked as used, so its button stays enabled for a tap after
        // the purchase.
        return;
    }
    // An item is taken, and the stock saved, only if showWinPos answers true.
    if (gameArea::_this && gameArea::_this->showWinPos(true)) {
        playFx(FX_USE_HINT);
        --game.itemHint;
        game.saveAllData();
        _pHint->resetBadgeNum();
    }
    _bHintUsed = true;
    resetHintBtn();
}

void panelQuizControl::resetHintBtn() {
    _pHint->setEnabled(!_bHintUsed);
}

void panelQuizControl::setCurrentDol(KIVO::TDOLTYPE toMove) {
    const bool myTurn = toMove == _nDolType;
    // Cleared only as my turn comes, so the button disabled by resetHintBtn stays off until then.
    if (myTurn) _bHintUsed = false;
    _pPutButton->setEnabled(myTurn);
    _pReset->setEnabled(myTurn);
    _pHint->setEnabled(myTurn);
}

void panelQuizControl::enablePutBtn(bool on) {
    _pPutButton->setEnabled(on);
}

void panelQuizControl::shopValueChanged() {
    _pHint->resetBadgeNum();
}
