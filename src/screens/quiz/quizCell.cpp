/*
 * Makes the card for one kind of quiz, with its title, score, description and play button. The
 * score is read from the game manager while the card is built, and nothing here refreshes it
 * afterwards. Play looks up the quiz at the moment of the tap and passes it to `startQuiz`.
 */
#include "screens/quiz/quizCell.h"

#include "_common/text/NumberText.h"
#include "game/GameManager.h"
#include "screens/quiz/QuizActions.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/mainTextButton.h"
#include "ui_toolkit/label/Labels.h"
#include "ui_toolkit/panel/Plates.h"
#include "ui_toolkit/panel/woodPanel.h"

using namespace engine;

namespace {

constexpr float kMargin = 24;
constexpr Color kScoreColor{205, 255, 188};
constexpr float kMaxTitleWidth = 330;
constexpr float kCountsScale = 0.66f;
constexpr float kMaxCountsWidth = 310;
constexpr float kStripHeight = 94;

}  // namespace

quizCell* quizCell::create(float width, _TQUIZTYPE type) {
    return engine::create<quizCell>(width, type);
}

bool quizCell::init(float width, _TQUIZTYPE type) {
    // Must come first, since the steps below use the type to pick their texts and counters.
    _nType = type;
    setSize({width, HEIGHT});
    setAnchor(anchor::kCenter);
    add(woodPanel::create(size(), woodPanel::CARD), center(), zorder::kBoard);
    addTitle();
    addScore();
    addDescription();
    placeButton(this, mainTextButton::create(mainTextButton::QUIZ_PLAY),
                {.at = {width - 20, HEIGHT - 20}, .z = zorder::kFront, .anchor = anchor::kTopRight},
                withClick([this] { play(); }), mainTextButton::PRESS_OFFSET);
    return true;
}

void quizCell::addTitle() {
    LabelEx* const title =
        makeLabel(localized(FORMAT_STR64("QUIZ_TITLE_%d", _nType)),
                  {.size = 40, .color = palette::kSoftWhite, .outline = 2, .shadow = kShadow});
    shrinkToWidth(title, kMaxTitleWidth);
    place(title, {.at = {kMargin, HEIGHT - 42}, .z = zorder::kFront, .anchor = anchor::kLeft});
}

void quizCell::addScore() {
    const unsigned solved = gameManager().quizSolved[_nType];
    const unsigned tried = gameManager().quizTry[_nType];
    // Kept in a variable because the room for the counts depends on where this caption ends.
    const Node* const caption =
        place(makeLabel(localized("MSG_CORRECT_RATE"), {.size = 50, .color = kScoreColor, .outline = 1}),
              {.at = {kMargin, 126}, .z = zorder::kRaised, .anchor = anchor::kBottomLeft, .scale = 0.5});

    LabelEx* const counts = place(
        makeDigits(kRimmedDigits, INT2COMMASTR(solved) + '/' + INT2COMMASTR(tried), kShadow),
        {.at = {width() - 220, 140}, .z = zorder::kRaised, .anchor = anchor::kRight, .color = kScoreColor});
    counts->setItalic(true);
    // The counts are anchored on their right, so their x is their right edge, and the room runs
    // from there back to the caption, less a gap of 10. On a card 560 wide they end at 340; a
    // caption ending at 150 leaves 180, which then wins over the limit of 310.
    const float besideCaption = counts->position().x - caption->bounds().right() - 10;
    shrinkToWidth(counts, std::min(kMaxCountsWidth, besideCaption), kCountsScale);

    // Without a try there is no rate, and the division below would be by zero. The counts above
    // still show 0/0.
    if (tried == 0) return;
    // Multiplying by 100.0 first keeps the division from being an integer one: 3 solved of 8 tried
    // gives 37.50%.
    place(makeDigits(kPlainDigits, FORMAT_STR64("%.2f%%", solved * 100.0 / tried)),
          {.at = {width() - 214, 163},
           .z = zorder::kRaised,
           .anchor = anchor::kBottomRight,
           .scale = 0.45,
           .color = palette::kInk});
}

void quizCell::addDescription() {
    constexpr float kPadding = 10;
    Node* const strip =
        add(makeStrip({width() - 2 * kMargin, kStripHeight}), {kMargin, kMargin}, zorder::kContent);
    // Wraps inside the padding on both sides: a card 600 wide has a strip of 552 and text lines of
    // up to 532.
    LabelEx* const text =
        makeLabel(localized(FORMAT_STR64("QUIZ_DESC_%d", _nType)), {.size = 24,
                                                                    .color = palette::kDarkText,
                                                                    .width = strip->width() - 2 * kPadding,
                                                                    .align = Align::Left});
    // The limit is 97, slightly more than the strip's 94, so a text that just passes the strip's
    // height keeps its font size.
    shrinkFontBelowHeight(text, kStripHeight + 3, 0.5f);
    strip->place(text, {.at = {kPadding, kStripHeight / 2}, .anchor = anchor::kLeft});
}

void quizCell::play() const {
    const std::optional<SQUIZ_DATA> current =
        readQuiz(_nType, static_cast<int>(gameManager().quizCurNo[_nType]));
    // If the current number cannot be read, the first quiz of the type is tried instead. If that
    // fails too, `startQuiz` receives an empty value and shows the data error rather than starting
    // a game.
    startQuiz(_nType, current ? current : readQuiz(_nType, 1));
}
