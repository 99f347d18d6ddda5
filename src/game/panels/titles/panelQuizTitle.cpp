/*
 * Builds the strip above a quiz, with its title and task on the left and the keys for changing
 * quiz on the right. The number key opens a keypad and the arrows look for the nearest readable
 * quiz; both ways lead through `afterFullAds` to `startQuiz`. The quiz type, the current number
 * and the highest number are read from the game manager whenever they are needed, so the panel
 * holds no copy of them. Only the subtitle is kept as a field, because it changes with the moves
 * used.
 */
#include "game/panels/titles/panelQuizTitle.h"

#include <algorithm>
#include <optional>

#include "engine/scene/NineSlice.h"
#include "game/GameManager.h"
#include "game/GameTexts.h"
#include "game/Navigation.h"
#include "game/panels/GameActions.h"
#include "game/panels/PanelParts.h"
#include "screens/popups/inputNumberPopup.h"
#include "screens/quiz/QuizActions.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"

namespace anchor = engine::anchor;

namespace {

constexpr engine::Size kNumberKeySize{140, 70};
/// From the right end of the strip to the middle of the number key, and from there to its arrows.
constexpr float kNumberKeyInset = 132;
// The next arrow thus stands 132 - 100 = 32 from the right end.
constexpr float kArrowOffset = 100;
constexpr float kTextWidth = 266;

/// A damaged table can claim any highest number, so the search for a neighbour has an end of its own.
constexpr int kMostQuizzesTried = 10000;

int quizType() {
    return gameManager()._nQuizType;
}

int highestQuizNo() {
    return gameManager()._nQuizMaxNo[quizType()];
}

// Walks from `number` in steps of one and wraps at both ends, skipping numbers that can't be read.
// With a highest number of 5, going up from 3 tries 4, 5, 1, 2 and at last 3 itself, so a lone
// quiz finds itself again. A highest number of 0 ends the search at once, with no result.
std::optional<SQUIZ_DATA> findNeighbour(int number, int direction) {
    const int highest = highestQuizNo();
    for (int tried = 0; tried < std::min(highest, kMostQuizzesTried); ++tried) {
        if (direction > 0) {
            // Comparing with `>=` also brings a number above the highest back to 1.
            number = number >= highest ? 1 : number + 1;
        } else {
            number = number <= 1 ? highest : number - 1;
        }
        if (const auto quiz = readQuiz(quizType(), number)) return quiz;
    }
    return std::nullopt;
}

}  // namespace

void panelQuizTitle::makeQuizTitleUI() {
    addBackButton(this, [this] { afterFullAds(this, AdPacing::Regular, showMainMenu); });

    const std::string titleKey = StrUtil::format("QUIZ_TITLE_%d", quizType());
    LabelEx* title = makeLabel(localized(titleKey),
                               {.size = 48, .color = palette::kSoftWhite, .outline = 1, .shadow = kShadow});
    shrinkToWidth(place(title, {.at = {TITLE_LEFT, 95}, .z = zorder::kContent, .anchor = anchor::kLeft}),
                  kTextWidth);
    _pSubtitle = place(makeLabel({}, {.size = 26, .color = palette::kInk}),
                       {.at = {TITLE_LEFT, 48}, .z = zorder::kContent, .anchor = anchor::kLeft});
    // Fills in the empty subtitle, which must exist by now.
    resetQuizSubStitle(0);
    addQuizKeys();
}

void panelQuizTitle::addQuizKeys() {
    const engine::Point middle(width() - kNumberKeyInset, height() / 2);
    spriteButton* key =
        placeButton(this, spriteButton::create(kNumberKeySize), {.at = middle, .z = zorder::kContent},
                    withClick([this] { askForNumber(); }));
    key->add(makeInset(kNumberKeySize), key->center());
    LabelEx* number = makeLabel(StrUtil::format("# %d", gameManager()._sQuizData.no),
                                {.size = 36, .color = palette::kLightText});
    // Leaves 10 free on either side, so a long number shrinks to fit into 120.
    shrinkToWidth(key->add(number, key->center()), key->width() - 20);

    for (const int direction : {-1, 1}) {
        spriteButton* arrow = spriteButton::create("btn_play");
        // One picture serves both arrows, mirrored for the previous quiz.
        arrow->getFace()->setFlipped(direction < 0, false);
        arrow->setName(direction < 0 ? "quiz.previous" : "quiz.next");
        placeButton(this, arrow,
                    {.at = middle + engine::Point(kArrowOffset, 0) * static_cast<float>(direction),
                     .z = zorder::kContent,
                     .scale = 0.8,
                     .color = palette::kInk},
                    withClick([this, direction] { startNeighbour(direction); }));
    }
}

void panelQuizTitle::resetQuizSubStitle(int usedMoves) {
    _pSubtitle->setText(quizTaskText(usedMoves));
    // Fitted anew with each text, as the task's length can change with the moves used.
    shrinkToWidth(_pSubtitle, kTextWidth);
}

void panelQuizTitle::askForNumber() {
    // The keypad is given the range from 1 to the highest number, and may fail to open.
    if (inputNumberPopup* keypad = inputNumberPopup::create(TGAME_QUIZ, 1, highestQuizNo())) {
        keypad->_fnResult = guard([this](int number) { startNumbered(number); });
    }
}

void panelQuizTitle::startNumbered(int number) {
    // The number of the current quiz is ignored too, so entering it doesn't restart the quiz.
    if (number <= 0 || number == gameManager()._sQuizData.no) return;
    // A number that the collection lacks starts nothing, and is not worth a message.
    afterFullAds(this, AdPacing::Sparing, [number] {
        if (const std::optional<SQUIZ_DATA> quiz = readQuiz(quizType(), number)) startQuiz(quizType(), quiz);
    });
}

// Unlike `startNumbered`, this reads the quiz before the ad step, and the callback carries its own
// copy.
void panelQuizTitle::startNeighbour(int direction) {
    const std::optional<SQUIZ_DATA> quiz = findNeighbour(gameManager()._sQuizData.no, direction);
    // With nothing found, the empty result goes straight to `startQuiz`, without the ad step.
    if (!quiz) return startQuiz(quizType(), quiz);
    afterFullAds(this, AdPacing::Sparing, [quiz] { startQuiz(quizType(), quiz); });
}
