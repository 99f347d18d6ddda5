/*
 * Builds the free board's buttons and keeps them in step with the board and the analysis. Handlers
 * made by onBoard first stop the analysis, then change the board, then refresh the buttons. After
 * a stone has been put, freeBoardPutDolFinished starts the analysis again if its button allows it.
 */
#include "game/panels/controls/panelFreeBoardControl.h"

#include "game/GameManager.h"
#include "game/panels/GameActions.h"

namespace {

panelUser* findTitle() {
    return gameScene::_this ? gameScene::_this->getTopPanel() : nullptr;
}

}  // namespace

void panelFreeBoardControl::makeFreeBoardCtlUI() {
    constexpr float kAnalysisOffset = 210;
    _pPutButton = addBarButton(this, woodTextButton::PUT, 0, onBoard([](gameArea& area) { area.putDol(); }));
    addBarTool(this, badgeButton::CLEAR, -262, onBoard([this](gameArea& area) {
                   area.reset();
                   onStonesRemoved();
               }));
    addBarTool(this, badgeButton::UNDO2, -160, onBoard([this](gameArea& area) {
                   area.undo(1);
                   onStonesRemoved();
               }));
    _pThink = addBarTool(this, badgeButton::SEARCH, kAnalysisOffset, onBoard(&gameArea::RetryThink));
    // The analysis uses up no items.
    _pThink->enableBadge(false);
    _pThink->resetBadgeNum();
    // The handler is empty because onBoard has already stopped the analysis. This button shares
    // its place with the search button, and resetFBBtn shows one of the two.
    _pStop = addBarTool(this, badgeButton::STOP, kAnalysisOffset, onBoard([](gameArea&) {}));

    enablePutBtn(true);
    resetFBBtn(true, false);
}

std::function<void()> panelFreeBoardControl::onBoard(std::function<void(gameArea&)> change) {
    return withClick([this, change = std::move(change)] {
        if (!gameArea::_this) return;
        gameArea::_this->stopAiThink();
        change(*gameArea::_this);
        resetFBBtn(false, false);
    });
}

void panelFreeBoardControl::onStonesRemoved() {
    enablePutBtn(true);
    if (panelUser* title = findTitle()) title->resetFBTitle();
}

void panelFreeBoardControl::enablePutBtn(bool on) {
    _pPutButton->setEnabled(on);
    // With no stones in play the search stays off, even where putting is allowed.
    _pThink->setEnabled(on && countStonesInPlay() > 0);
    if (panelUser* title = findTitle(); title && !on) title->setFinishInfo();
}

void panelFreeBoardControl::resetFBBtn(bool fixed, bool thinking) {
    if (!fixed) thinking = gameManager()._bAiThinking;
    _pThink->setVisible(!thinking);
    _pStop->setVisible(thinking);
    // This line only enables; switching the search off is left to enablePutBtn.
    if (!thinking && countStonesInPlay() > 0 && _pPutButton->isEnabled()) _pThink->setEnabled(true);
}

void panelFreeBoardControl::freeBoardPutDolFinished() {
    resetFBBtn(false, true);
    if (countStonesInPlay() == 0 || !_pThink->isVisible() || !_pThink->isEnabled()) return;
    gameArea::_this->RetryThink();
    // Fixed, so that the stop button shows whatever _bAiThinking holds at this moment.
    resetFBBtn(true, true);
}
