#include "screens/quiz/QuizActions.h"

#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/Texts.h"
#include "ui_toolkit/popup/alertBox.h"

namespace {

void showQuizDataError() {
    showAlert(localized("quiz_data_error"));
}

}  // namespace

std::optional<SQUIZ_DATA> readQuiz(int type, int number) {
    SQUIZ_DATA quiz;
    quiz.no = number;
    if (!kivoQuizDB::getInstance()->getQuizData(type, quiz)) return std::nullopt;
    return quiz;
}

void startQuiz(int type, const std::optional<SQUIZ_DATA>& quiz) {
    if (!quiz) return showQuizDataError();
    // The type's current number moves on only with the result overlay's next quiz.
    GameManager& game = gameManager();
    game._nQuizType = type;
    game._sQuizData = *quiz;
    game.startGame(TGAME_QUIZ);
}

void startNextQuiz() {
    if (!gameManager().getNextQuizData()) return showQuizDataError();
    gameManager().startGame(TGAME_QUIZ);
}

void rewindQuiz() {
    // More than any board holds; taking back stops at the preset stones.
    constexpr int kAllMoves = 230;
    if (!gameScene::_this) return;
    gameManager()._nQuizOverStep = 0;
    gameArea* area = gameScene::_this->getGameArea();
    area->undo(kAllMoves);
    area->showWinPos(false);
    gameScene::_this->setFinishInfo(-1, -1, 0);
}
