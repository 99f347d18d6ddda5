/*
 * Shows the free board's name until the position is decided, then who wins, in how many moves and
 * along which line. `setFinishInfo` takes the verdict from the board itself or, failing that, from
 * the search's node table. The title and the two verdict labels are all created at the start and
 * take turns by visibility. With no verdict the panel falls back to the plain title, so
 * `setFinishInfo` can be called for any position.
 */
#include "game/panels/titles/panelFreeBoardTitle.h"

#include <optional>

#include "board_ai/board/kivoBoard.h"
#include "board_ai/search/SearchSession.h"
#include "board_ai/search/kivoNode.h"
#include "board_ai/search/kivoNodeHashMgr.h"
#include "game/GameTexts.h"
#include "game/Navigation.h"
#include "game/board/badukBoard.h"
#include "game/panels/GameActions.h"
#include "game/panels/PanelParts.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

namespace {

constexpr int kShownLinePoints = 7;
// Both stay clear of the scene's book buttons, which reach into the bottom of the strip.
constexpr float kVerdictRise = 36;
constexpr float kLineDrop = 12;

struct Verdict {
    KIVO::TDOLTYPE winner;
    /// 0 when the five is on the board.
    int steps = 0;
    PointList line = {};
};

// Asks in order of certainty: a five on the board, then a known win for the side to move, then a
// position whose candidates all lose, which gives the win to the opponent. Empty means undecided.
std::optional<Verdict> findVerdict(const kivoBoard& board) {
    if (KIVO::isStone(board.getWinner())) return Verdict{board.getWinner()};

    // Held until the function returns, as the node and its book are read in place from the shared
    // table. The verdict is built before the lock is released.
    const NodeTableLock lock;
    kivoNode* node = kivoNodeHashMgr::getInstance()->getNode(board, true);
    if (!node) return std::nullopt;
    const boardDBData& book = node->getBook();
    if (!book.getWinList().empty())
        return Verdict{board.getTurn(), book.getMinWinPosInfo().steps, node->getBestLine()};
    if (node->isCandiAllLose()) {
        return Verdict{KIVO::opponentOf(board.getTurn()), book.getMaxLosePosInfo().steps,
                       node->getBestLine()};
    }
    return std::nullopt;
}

// Without steps, the winner's text stands alone.
std::string describe(const Verdict& verdict) {
    const char* winner = winnerText(verdict.winner);
    return verdict.steps > 0 ? StrUtil::format("%s %s", winner, moveCountText(verdict.steps).c_str())
                             : winner;
}

std::string describe(const PointList& line) {
    std::string text;
    int count = 0;
    for (const KIVO::POS pos : line) {
        // A line of ten points is cut after the seventh. An empty line stays empty, without dots,
        // which `setFinishInfo` relies on to hide the label.
        if (++count > kShownLinePoints) break;
        text += pos.posStr();
    }
    return text.empty() ? text : text + "...";
}

}  // namespace

void panelFreeBoardTitle::makeFreeBoardTitleUI() {
    addBackButton(this, showMainMenu);
    _pTitle = add(makeLabel(localized("MAIN_TITLE_3"), {.size = 50, .color = palette::kBrown, .outline = 1}),
                  center(), zorder::kContent);
    _pVerdict = add(makeLabel({}, {.size = 42}), center(), zorder::kContent);
    _pWinningLine = place(
        makeDigits(kPlainDigits),
        {.at = center() - engine::Point(0, kLineDrop), .z = zorder::kContent, .color = palette::kSoftWhite});
    // Hides the two verdict labels, which have no text yet.
    resetFBTitle();
}

void panelFreeBoardTitle::resetFBTitle() {
    _pTitle->setVisible(true);
    _pVerdict->setVisible(false);
    _pWinningLine->setVisible(false);
}

void panelFreeBoardTitle::setFinishInfo() {
    const auto verdict =
        gameArea::_this ? findVerdict(gameArea::_this->getBoardView()->getBoard()) : std::nullopt;
    if (!verdict) return resetFBTitle();

    // The left margin is taken off both sides, because the verdict is centred and would otherwise
    // reach the back button as it grows.
    const float room = width() - 2 * TITLE_LEFT;
    const std::string line = describe(verdict->line);
    _pTitle->setVisible(false);
    _pVerdict->setVisible(true);
    _pVerdict->setText(describe(*verdict));
    _pVerdict->setColor(verdict->winner == KIVO::DOL_BLACK ? palette::kDarkText : palette::kSoftWhite);
    // Moves up by 36 to make room for the winning line, or stays in the middle when there is none.
    _pVerdict->setPosition(center() + engine::Point(0, line.empty() ? 0 : kVerdictRise));
    // The fitting follows `setText`, since the width depends on the new text.
    shrinkToWidth(_pVerdict, room);
    _pWinningLine->setVisible(!line.empty());
    _pWinningLine->setText(line);
    shrinkToWidth(_pWinningLine, room, 0.5f);
}
