// Stepping through a stored or watched game, with variations of the viewer's own.

#include "board_ai/board/kivoBoard.h"
#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "game/panels/GameActions.h"
#include "game/panels/panelUser.h"
#include "game/scene/gameScene.h"

namespace {

// Lower than any stone count, so the comparison in undo() can never hold while no variation is
// open.
constexpr int kNoBranch = -1;

}  // namespace

int gameScene::initGiboView() {
    gameManager()._vecViewGibo = getBoard().getMoves();
    gameManager()._nBranchDolCnt = kNoBranch;
    _pArea->hideCursor();
    return _pArea->getDolCnt();
}

int gameScene::undoAll() {
    _pArea->reset();
    return showListedMoves(0);
}

int gameScene::undo() {
    _pArea->undo(1);
    _pArea->hideCursor();
    int& branch = gameManager()._nBranchDolCnt;
    // The branch is the stone count at the variation's first stone. If that was stone 11, going
    // back to 10 leaves the variation, while 11 is still inside it.
    if (_pArea->getDolCnt() < branch) branch = kNoBranch;
    return _pArea->getDolCnt();
}

int gameScene::play() {
    const int branch = gameManager()._nBranchDolCnt;
    // With the branch at 11 and 13 stones on the board, this shows 10 listed moves; without a
    // branch, 10 stones become 11.
    return showListedMoves(branch == kNoBranch ? _pArea->getDolCnt() + 1 : branch - 1);
}

int gameScene::playAll() {
    return showListedMoves(static_cast<int>(gameManager()._vecViewGibo.size()));
}

int gameScene::showListedMoves(int count) {
    gameManager()._nBranchDolCnt = kNoBranch;
    _pArea->resetGibo(gameManager()._vecViewGibo, count);
    // The count is read from the board, because play() at the end of the list asks for one move
    // more than there is.
    return _pArea->getDolCnt();
}

void gameScene::customPutDol(bool put) {
    // A refused tap serves as the switch for the move numbers.
    if (!put) toggleRecordNumbers();
    _pBottomPanel->changeDolStep(_pArea->getDolCnt());
}
