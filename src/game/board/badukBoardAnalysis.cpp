// What the board view draws of the search's findings, and the edits of the books.

#include "board_ai/search/kivoNodeHashMgr.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/GameManager.h"
#include "game/board/badukBoard.h"
#include "ui_toolkit/label/Labels.h"

using namespace KIVO;
namespace act = engine::act;

namespace {

constexpr engine::Color kAttackColor{255, 0, 0};
constexpr engine::Color kQuietColor{0, 255, 0};

// Empties the list while taking the marks off the board, so no pointer to a removed mark stays
// behind and a second call finds nothing to do.
void removeMarks(std::vector<engine::Node*>& marks) {
    for (engine::Node* mark : std::exchange(marks, {})) mark->removeFromParent();
}

bool isFreeBoard() {
    return gameManager()._nGameType == TGAME_FREE_BOARD;
}

// Null when the table holds no such node. Callers keep a NodeTableLock for as long as they use the
// result.
kivoNode* findNode(const kivoBoard& board) {
    return kivoNodeHashMgr::getInstance()->getNode(board, true);
}

/// Adds the win that the candidate generator sees without a search, if it is short enough.
void addForcedWin(boardDBData& record, const kivoBoard& board, int stepLimit) {
    kivoNode node(board);
    node.getCandidate();
    // The finishing steps count first; the forced steps stand in only when there are none.
    const int steps = node.getFinishSteps() > 0 ? node.getFinishSteps() : node.getForcedSteps();
    if (isWinSteps(steps) && steps <= stepLimit && !node.getBestLine().empty()) {
        record.insertWinPosInfo({steps, node.getBestLine().front()});
    }
}

}  // namespace

bool badukBoard::isAnalysed() const {
    return _pAI && (isFreeBoard() || gameManager()._nGameType == TGAME_QUIZ);
}

// Refreshes all three kinds of marks. Old ones are removed before the tests, so a call with false,
// or in a game without analysis, still leaves the board without them.
bool badukBoard::showWinLosePos(bool show) {
    showCandidatePos(show);
    showWinFlowPos(show);
    removeMarks(_vecWinLose);
    if (!show || !isAnalysed()) return false;

    const NodeTableLock lock;
    kivoNode* node = findNode(_board);
    // The quiz hint gets the book by value, since it initialises the record again and may add a
    // win to it. The node's own book stays as it is.
    if (!isFreeBoard()) return showQuizHint(node ? node->getBook() : boardDBData());
    if (!node) return false;
    const boardDBData& record = node->getBook();
    for (const kivoFinishedPos& win : record.getWinList()) markResult(record, win);
    for (const kivoFinishedPos& loss : record.getLoseList()) markResult(record, loss);
    return !record.getWinList().empty();
}

bool badukBoard::showQuizHint(boardDBData record) {
    const GameManager& manager = gameManager();
    // The steps in which a win still counts. With a quiz step of 7, 10 preset stones, no extra
    // steps and 12 stones on the board, 5 are left, so a win in 6 is not shown.
    const int stepsLeft =
        manager._sQuizData.step + manager._nPresetDolCnt + manager._nQuizOverStep - getDolCnt();
    const auto isInTime = [stepsLeft](const kivoFinishedPos& win) { return win.steps <= stepsLeft; };

    record.init(_board, true);
    if (std::ranges::none_of(record.getWinList(), isInTime)) addForcedWin(record, _board, stepsLeft);
    for (const kivoFinishedPos& win : record.getWinList()) {
        if (!isInTime(win)) continue;
        markResult(record, win);
        // With several wins in time, the cursor ends on the last of them.
        showCursor(win.pos, true);
    }
    // Relies on showWinLosePos() having emptied the list, so that only marks made by this call
    // count.
    return !_vecWinLose.empty();
}

void badukBoard::markResult(const boardDBData& record, const kivoFinishedPos& result) {
    // Steps are seen from the side to move: with black to move, a losing result is drawn as a
    // small white stone.
    const TDOLTYPE winner = isWinSteps(result.steps) ? _board.getTurn() : opponentOf(_board.getTurn());
    for (POS pos : record.getSamePosSet(result.pos)) {
        _vecWinLose.push_back(addMark(winner == DOL_BLACK ? "stone_black" : "stone_white", pos,
                                      {.z = Z_WIN_LOSE, .scale = 0.3, .opacity = 170}));
    }
}

void badukBoard::showCandidatePos(bool show) {
    removeMarks(_vecCandidate);
    if (!show || !isAnalysed() || !isFreeBoard()) return;
    const NodeTableLock lock;
    const kivoNode* node = findNode(_board);
    if (!node) return;
    for (POS pos : node->getSortedCandidates()) {
        // A negative index means that the point is no attack: it stays green and without a number.
        // Index 0 is drawn red with the number 1.
        const int attackIdx = node->getAttackIdx(pos);
        const engine::Color color = attackIdx < 0 ? kQuietColor : kAttackColor;
        Node* mark =
            addMark("stone_white", pos, {.z = Z_CANDIDATE, .scale = 0.5, .color = color, .opacity = 64});
        if (attackIdx >= 0)
            mark->add(makeDigits(kRimmedDigits, std::to_string(attackIdx + 1)), mark->center());
        _vecCandidate.push_back(mark);
    }
}

void badukBoard::showWinFlowPos(bool show) {
    removeMarks(_vecWinFlow);
    if (!show || !isAnalysed() || !isFreeBoard()) return;
    const NodeTableLock lock;
    const kivoNode* node = findNode(_board);
    // An unfinished node may have a line too, but only a finished one is drawn.
    if (!node || !node->isfinished()) return;
    for (POS pos : node->getBestLine()) {
        if (pos.isInvalid()) continue;
        _vecWinFlow.push_back(addMark("stone_white", pos,
                                      {.z = Z_WIN_FLOW, .scale = 0.2, .color = {0, 0, 255}, .opacity = 128}));
    }
}

void badukBoard::showThinkingPos(POS pos) {
    if (!isAnalysed()) return;
    // Kept in no list, since the mark removes itself after about 0.4 seconds; removeMarks() never
    // sees it.
    addMark("circle_100", pos, {.z = Z_THINKING, .scale = 0.14, .color = {255, 255, 0}, .opacity = 96})
        ->run({act::delay(0.25), act::fadeOut(0.15), act::removeSelf()});
}

engine::Node* badukBoard::addMark(const char* frame, POS pos, engine::Placement look) {
    // Overwrites any place given in the look, so callers leave it out.
    look.at = getPtPosFromPos(pos);
    return place(engine::Sprite::create(frame), look);
}

void badukBoard::rmBest() {
    editBook(&boardDBData::removeBestPos);
}

void badukBoard::insBest() {
    editBook(&boardDBData::insertBestDB);
}

void badukBoard::rmWL() {
    editBook(&boardDBData::removeWLPos);
}

void badukBoard::editBook(void (boardDBData::*edit)(POS)) {
    // A search that was only paused might be in the middle of the very list that is edited.
    const bool wasThinking = gameManager()._bAiThinking;
    // Clears _bAiThinking, which is why the flag is read beforehand.
    stopAiThink();
    {
        // The block ends the lock before the marks are redrawn. The node is asked for with false,
        // so that an edit also works on a position the table does not hold yet.
        const NodeTableLock lock;
        (kivoNodeHashMgr::getInstance()->getNode(_board, false)->getBook().*edit)(getCursorPos());
    }
    showWinLosePos(true);
    // The search was broken off rather than paused, so it starts afresh on the edited book.
    if (wasThinking) startThinkingNext();
}
