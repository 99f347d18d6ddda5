// The running game: turns, what the search has proven, the menu and the message line.

#include "board_ai/board/kivoBoard.h"
#include "board_ai/books/boardDBData.h"
#include "game/GameManager.h"
#include "game/GameTexts.h"
#include "game/board/gameArea.h"
#include "game/overlays/gameControlLayer.h"
#include "game/overlays/messageLayer.h"
#include "game/panels/panelUser.h"
#include "game/scene/gameScene.h"
#include "online/match/gameCenterMpSvr.h"
#include "screens/quiz/quizResultLayer.h"
#include "ui_toolkit/Sounds.h"
#include "ui_toolkit/label/Labels.h"

using namespace KIVO;

namespace {

/// The longest forced wins, in plies, of which I am told: I am warned sooner than I am helped.
constexpr int kMyWinNoticeSteps = 3;
constexpr int kComputerWinNoticeSteps = 7;
constexpr float kNoticeRimWidth = 4;
/// The computer moves, and I make five whatever it did.
constexpr int kQuizSolvedSteps = 2;

}  // namespace

void gameScene::gameStart() {
    // The menu, or the opponent's leaving, can end a game during its opening animation.
    if (isGameOver()) return;
    if (isMatch()) checkUserProgress();
    if (_nGameType == TGAME_AI || _nGameType == TGAME_FREE_BOARD) _pArea->game();
    if (_nGameType == TGAME_WATCH) enterWatchedRoom();
    // Those who watched the game before stay for the rematch.
    if (_nGameType == TGAME_ONLINE) showSpectator(gameCenterMpSvr::getInstance()->getSpectatorCount());
}

void gameScene::checkUserProgress() {
    if (_nGameType == TGAME_ONLINE) sendMyMove();
    if (isMatch()) {
        checkMatchProgress();
    } else if (_nGameType == TGAME_QUIZ) {
        checkQuizProgress();
    } else if (_nGameType == TGAME_FREE_BOARD) {
        _pBottomPanel->freeBoardPutDolFinished();
        if (getBoard().getWinner() == DOL_INVALID) _pTopPanel->resetFBTitle();
    }
}

void gameScene::checkMatchProgress() {
    const GameManager& manager = gameManager();
    if (manager._nWinDolType != PlayState::NO_WINNER) {
        gameOverWithMyResult(manager._nWinDolType == manager._nMyDolType ? GAMERESULT::TRESULT_WIN
                                                                         : GAMERESULT::TRESULT_LOSE);
    } else if (_pArea->getDolCnt() >= DRAW_DOL_CNT) {
        endAsDraw();
    } else {
        showTurn(getBoard().getTurn());
    }
}

void gameScene::showTurn(TDOLTYPE colour) {
    _pBottomPanel->setCurrentDol(colour);
    _pTopPanel->setCurrentDol(colour);
}

bool gameScene::isMyTurn() const {
    return getBoard().getTurn() == gameManager()._nMyDolType;
}

void gameScene::checkQuizProgress() {
    const GameManager& manager = gameManager();
    _pTopPanel->resetQuizSubStitle(_pArea->getDolCnt() - manager._nPresetDolCnt);
    if (manager._nQuizType == QUIZ_VCF && !isMyTurn() && !_pArea->is4LastPos()) {
        endQuiz(false);
    } else if (getBoard().getWinner() != DOL_INVALID) {
        // The computer, which gives the verdict otherwise, is not asked about a finished game.
        endQuiz(getBoard().getWinner() == manager._nMyDolType);
    } else {
        _pBottomPanel->setCurrentDol(getBoard().getTurn());
    }
}

bool gameScene::setFinishInfo(int steps, int colour, int depth) {
    if (_nGameType == TGAME_AI) return showForcedWin(steps, colour);
    if (_nGameType == TGAME_QUIZ) return judgeQuiz(steps);
    if (_nGameType == TGAME_FREE_BOARD && (steps == 0 || (steps > 0 && depth < 0))) {
        _pTopPanel->setFinishInfo();
        _pBottomPanel->resetFBBtn(false, true);
    }
    return false;
}

bool gameScene::showForcedWin(int steps, int colour) {
    const int limit = colour == gameManager()._nMyDolType ? kMyWinNoticeSteps : kComputerWinNoticeSteps;
    const bool shown = steps >= 1 && steps <= limit;
    _pFinishLabel->setVisible(shown);
    if (!shown) return false;

    const bool black = colour == DOL_BLACK;
    _pFinishLabel->setText(StrUtil::format("%s (%s)", winnerText(colour), moveCountText(steps).c_str()));
    _pFinishLabel->setColor(black ? engine::kBlack : engine::kWhite);
    // White letters are lost on the light wood without a rim.
    _pFinishLabel->setOutline(palette::kDark, black ? 0 : kNoticeRimWidth);
    shrinkToWidth(_pFinishLabel, width());
    return true;
}

bool gameScene::judgeQuiz(int steps) {
    GameManager& manager = gameManager();
    if (steps < 0) {
        _pTopPanel->resetQuizSubStitle(0);
        // A reset may have come while the computer was to move.
        _pBottomPanel->setCurrentDol(getBoard().getTurn());
        return false;
    }
    if (manager._nQuizType == QUIZ_IVC) {
        endQuiz(_setQuizWinPos.contains(getBoard().getLastPos()));
        return true;
    }
    if (isLoseSteps(steps)) {
        const int stepsLeft = manager._sQuizData.step + manager._nPresetDolCnt - _pArea->getDolCnt();
        if (stepsLeft < steps) manager._nQuizOverStep = steps - stepsLeft;
        if (steps > kQuizSolvedSteps) return false;
    }
    endQuiz(steps == kQuizSolvedSteps);
    return true;
}

void gameScene::endQuiz(bool solved) {
    // The move that follows the verdict would otherwise arrive after a quick retry.
    _pArea->stopAiThink();
    showTurn(gameManager()._nMyDolType);
    quizResultLayer::create(solved);
}

void gameScene::onAndroidBackPress() {
    if (!gameManager().popCloseByBackKey()) onClickMenuBtn();
}

void gameScene::onClickMenuBtn() {
    withdrawDrawAnswer();
    if (_pMenu) {
        dismiss(_pMenu);
    } else if (gameManager().isOpExists() && !_pResultButtons) {
        _pMenu = add(gameControlLayer::create(), Z_OVERLAY);
    }
}

void gameScene::dismiss(Node*& overlay) {
    if (overlay) std::exchange(overlay, nullptr)->removeFromParent();
}

void gameScene::showMessage(const char* key, double seconds) {
    _pMessage->setMessage(localized(key), seconds);
}

void gameScene::notify(const char* key, double seconds) {
    playFx(FX_MSG_NOTI);
    showMessage(key, seconds);
}
