/*
 * Joins translated phrases with numbers and names, partly taken from the game manager's current
 * state, so a text must be built anew when that state or the language changes.
 */
#include "game/GameTexts.h"

#include "game/GameManager.h"
#include "ui_toolkit/Texts.h"

std::string moveCountText(int count) {
    return std::to_string(count) + localized(count == 1 ? "OneMove" : "Moves");
}

const char* winnerText(int colour) {
    return localized(colour == KIVO::DOL_BLACK ? "Black Wins" : "White Wins");
}

std::string relativeRecordsText() {
    return StrUtil::format("%s(%s)", localized("Relative Records"), gameManager().getAINickName().c_str());
}

std::string quizTaskText(int usedMoves) {
    const GameManager& game = gameManager();
    const SQUIZ_DATA& quiz = game._sQuizData;
    if (game._nQuizType == QUIZ_IVC) return '(' + localized("%dSteps Invincible", quiz.dcnt + 1) + ')';

    // Counts what is left: a quiz of 9 steps with 2 used asks for 7 moves or less, and one step
    // over adds " + " and the text for one move.
    const std::string task = '(' + localized("%dMoves or less", quiz.step - usedMoves) + ')';
    return game._nQuizOverStep > 0 ? task + " + " + moveCountText(game._nQuizOverStep) : task;
}
