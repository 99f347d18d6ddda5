/*
 * Builds one square page of the rules: a board scaled to fill it, example stones and marks placed
 * from a table of coordinate strings, and a caption plate on top. `init` refuses a page number
 * outside the table before anything else happens, so the later steps index with it unchecked.
 */
#include "screens/popups/helpPage.h"

#include <array>

#include "board_ai/board/GameRecord.h"
#include "engine/scene/ColorBox.h"
#include "game/board/badukBoard.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace {

constexpr float kSide = 580;
/// The plate behind the text covers the rows that no example uses.
constexpr float kPlateHeight = 190;
constexpr engine::Color kPlateColor{52, 33, 18};
constexpr float kTextMargin = 16;

/// The points that show one kind of stone or mark on each page, coded as in a game record.
struct Examples {
    KIVO::TDOLTYPE type;
    std::array<const char*, helpPage::PAGE_COUNT> points;
};

constexpr Examples kExamples[] = {
    {KIVO::DOL_BLACK,
     {"192a3b4c5d7778797a7b1525354555", "1b2b3c3d1817162535457c7b7a7877",
      "2b3b4c4dadabbccdcbbadb7877668636b6"}},
    {KIVO::DOL_WHITE, {"9dacbbcad995a5b5c5d58788898a8b", "8c8b8a8887bdbccbdba5b5c5d6d7d8", "1b"}},
    {KIVO::DOL_DOUBLE_THREE, {"", "3b1579", ""}},
    {KIVO::DOL_BLACK_HINT, {"", "", "4bbd76"}},
    {KIVO::DOL_WHITE_HINT, {"", "89bbd5", ""}},
};

}  // namespace

helpPage* helpPage::create(int page) {
    return engine::create<helpPage>(page);
}

bool helpPage::init(int page) {
    if (page < 0 || page >= PAGE_COUNT) return false;
    setSize({kSide, kSide});
    setAnchor(engine::anchor::kCenter);

    badukBoard* const board = add(badukBoard::create({}), center());
    // Fits the board's width to the page: a board 725 wide would be scaled by 580 / 725 = 0.8.
    board->setScale(kSide / board->width());
    setPageBoardDol(board, page);
    addText(localized(StrUtil::format("HELP_MSG_%d", page)));
    return true;
}

void helpPage::addText(std::string_view text) {
    Node* const plate = add(engine::ColorBox::create({kSide, kPlateHeight}, kPlateColor), zorder::kContent);
    LabelEx* const label = plate->add(
        makeLabel(text, {.size = 32, .color = palette::kLightText, .width = kSide - 2 * kTextMargin}),
        plate->center());
    // The text wraps at 580 - 2 * 16 = 548, and its font shrinks when the wrapped lines pass 190 -
    // 16 = 174 in height.
    shrinkFontBelowHeight(label, kPlateHeight - kTextMargin, 1);
}

void helpPage::setPageBoardDol(badukBoard* board, int page) {
    // Each entry pairs one type with a string per page, so a new page needs a string in every
    // entry.
    for (const auto& [type, points] : kExamples) {
        for (const KIVO::POS& pos : GameRecord::read(points[page]))
            board->putDolHidden(pos, type, !KIVO::isStone(type));
    }
    board->hideCursor();
    board->hideLastPoint();
}
