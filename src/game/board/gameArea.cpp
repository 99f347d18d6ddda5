/*
 * Shows the board in a view that scrolls and zooms, and turns touches into moves. A short, single
 * touch becomes a tap, which places the cursor and, when viewing or watching, also a stone. Stones
 * from the cursor and from elsewhere pass through putDolOnlineOp(), which checks the point before
 * the board plays it. Scrolling and zooming call back here to keep the board in view, and many
 * other calls go straight to the board.
 */
#include "game/board/gameArea.h"

#include "board_ai/search/SearchSession.h"
#include "engine/scene/Actions.h"
#include "game/GameManager.h"
#include "game/board/badukBoard.h"
#include "game/scene/gameScene.h"
#include "screens/quiz/quizResultLayer.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

using namespace KIVO;
using engine::Point;

namespace {

/// The board with as much of its frame as is kept in view.
constexpr float kFittedWidth = 908;
/// A touch that ends this far from where it began was a drag.
constexpr float kDragDistance = 15;
constexpr float kAutoScrollMargin = 200;
constexpr float kAutoScrollSeconds = 0.2f;

/// Along one axis: the nearest offset that shows nothing beyond the board, or centres a board that fits.
float keepBoardInView(float offset, float viewLength, float boardLength, float zoom) {
    // For a view and a board of 1000 at zoom 2, the centred offset is -500 and the leeway 500, so
    // offsets from -1000 to 0 are allowed. A board of 800 at zoom 1 has no leeway and stays at 0.
    const float centred = (1 - zoom) * viewLength / 2;
    const float leeway = std::max((zoom * boardLength - viewLength) / 2, 0.0f);
    return std::clamp(offset, centred - leeway, centred + leeway);
}

/// Along one axis: the move that takes a place out of the view's margins.
float wayOutOfMargin(float place, float viewLength) {
    // In a view of 900, a place at 800 gives -100, one at 50 gives 150, and one at 400 gives 0.
    if (place > viewLength - kAutoScrollMargin) return viewLength - kAutoScrollMargin - place;
    return std::max(kAutoScrollMargin - place, 0.0f);
}

}  // namespace

gameArea* gameArea::create(const std::string& record) {
    return engine::create<gameArea>(record);
}

bool gameArea::init(const std::string& record) {
    const GameManager& manager = gameManager();
    _fSavedZoom = manager.BoardScale;
    setSize(gameScene::getPlayArea().size() - engine::Size(0, 2 * kBarHeight));
    // The shorter side decides, so that the whole board fits at zoom 1.
    const float fit = std::min(width(), height()) / kFittedWidth;
    _pBoard = content()->place(badukBoard::create(record, this),
                               {.at = center(), .z = zorder::kFace, .scale = fit});

    setZoomLimits(GameManager::MIN_BOARD_SCALE, GameManager::MAX_BOARD_SCALE);
    setZoom(static_cast<float>(manager.BoardScale));
    setDelegate(this);
    if (manager._nPresetDolCnt != 0) hideCursor();
    return true;
}

void gameArea::setCenterPos(Point position) {
    setPosition(position - center());
}

// Plays at the cursor. The cell receives what lay there before the move, and is filled in even
// when the move is refused.
bool gameArea::putDol(TDOLTYPE* cell) {
    const POS pos = _pBoard->getCursorPos();
    if (cell) *cell = _pBoard->getDol(pos);
    if (!putDolOnlineOp(pos)) return false;
    // The stone may have set the computer thinking, which is not wanted while the quiz result is
    // shown.
    if (quizResultLayer::_this) stopAiThink();
    return true;
}

bool gameArea::putDolOnlineOp(const POS& pos) {
    // badukBoard::putDol() leaves this check to its caller; a refused point changes nothing.
    if (!_pBoard->getBoard().isPlayable(pos)) return false;
    _pBoard->putDol(pos);
    if (gameScene::_this) gameScene::_this->checkUserProgress();
    return true;
}

// Stops at the first move that cannot be taken back, without restoring the earlier ones. Asked for
// 2 with only 1 above the preset stones, it takes back 1 and answers false.
bool gameArea::undo(int count) {
    for (int taken = 0; taken < count; ++taken) {
        if (_pBoard->undo()) continue;
        if (gameManager()._nGameType == TGAME_QUIZ) hideCursor();
        return false;
    }
    return true;
}

void gameArea::resetGibo(const std::vector<POS>& moves, int count) {
    _pBoard->resetGibo(moves, count);
    hideCursor();
}

void gameArea::reset() {
    _pBoard->reset();
}
void gameArea::game() {
    _pBoard->game();
}
int gameArea::getDolCnt() const {
    return _pBoard->getDolCnt();
}
std::string gameArea::getGiboData() const {
    return _pBoard->getBoard().getGiboData();
}
POS gameArea::getLastPos() const {
    return getDolCnt() > 0 ? _pBoard->getCursorPos() : NO_POS;
}
bool gameArea::is4LastPos() const {
    return _pBoard->is4LastPos();
}

void gameArea::showOrderNum(bool on) {
    // The numbers are redrawn only when the setting really changes.
    if (std::exchange(gameManager()._bShowOrderNum, on) != on) _pBoard->showOrderNum();
}

void gameArea::showBlackX(bool force) {
    _pBoard->showBlackX(force);
}
void gameArea::hideCursor() {
    _pBoard->hideCursor();
}

bool gameArea::showWinPos(bool show) {
    // showWinLosePos() can take this lock again, so it has to be one that the same thread may hold
    // twice.
    const NodeTableLock lock;
    if (show) ThinkState::_bThinkBreak = ThinkState::_bThinkUserBreak = false;
    return _pBoard->showWinLosePos(show);
}

void gameArea::RetryThink() {
    _pBoard->RetryThink();
}
void gameArea::stopAiThink() {
    _pBoard->stopAiThink();
}
void gameArea::rmBest() {
    _pBoard->rmBest();
}
void gameArea::insBest() {
    _pBoard->insBest();
}
void gameArea::rmWL() {
    _pBoard->rmWL();
}

void gameArea::setZoomScaleInDuration(float zoom, float seconds) {
    // The starting zoom is captured once; read anew at each step, it would distort the course of
    // the tween.
    run(engine::act::tween(seconds, [this, from = this->zoom(), zoom](float progress) {
        setZoom(std::lerp(from, zoom, progress));
    }));
}

void gameArea::autoScroll(POS pos) {
    // At zoom 1 scrollViewDidScroll() holds the offset at zero, so there is nowhere to scroll.
    if (zoom() == 1) return;
    const Point place = toLocal(_pBoard->toWorld(badukBoard::getPtPosFromPos(pos)));
    const Point way(wayOutOfMargin(place.x, width()), wayOutOfMargin(place.y, height()));
    scrollTo(offset() + way, kAutoScrollSeconds, false);
}

bool gameArea::onTouchBegan(const engine::Touch& touch) {
    GameManager& manager = gameManager();
    // A changed zoom is saved when the next touch begins, so a pinch that alters it many times
    // costs one save.
    if (std::exchange(_fSavedZoom, manager.BoardScale) != manager.BoardScale) manager.saveAllData();
    const bool accepted = ZoomView::onTouchBegan(touch);
    // A second finger clears the starting point as well, so a pinch never ends as a tap.
    _ptTouchBegan.reset();
    if (accepted && touchCount() == 1) _ptTouchBegan = touch.position;
    return accepted;
}

void gameArea::onTouchEnded(const engine::Touch& touch) {
    const std::optional<Point> began = std::exchange(_ptTouchBegan, std::nullopt);
    // Movement of 14 is still a tap, 15 is a drag. The tap counts where the finger came down, not
    // where it left.
    if (began && began->distanceTo(touch.position) < kDragDistance && isTouchEnabled()) {
        onTap(badukBoard::getPosFromPtPos(_pBoard->toLocal(*began)));
    }
    ZoomView::onTouchEnded(touch);
}

// In other types of game a tap only moves the cursor, and the stone needs a separate putDol().
void gameArea::onTap(POS pos) {
    if (pos.isInvalid()) return;
    _pBoard->showCursor(pos, true);
    const TGAME_TYPE type = gameManager()._nGameType;
    if (type == TGAME_VIEW || type == TGAME_WATCH) putVariationDol();
}

void gameArea::putVariationDol() {
    const bool put = putDol();
    hideCursor();
    int& branch = gameManager()._nBranchDolCnt;
    // A negative value means that no variation has begun. The first stone put sets it to the count
    // including that stone: 31 when 30 were shown. Later stones leave it alone.
    if (put && branch < 0) branch = getDolCnt();
    if (gameScene::_this) gameScene::_this->customPutDol(put);
}

void gameArea::scrollViewDidScroll(engine::ScrollView*) {
    // Setting the offset calls back here, and then finds nothing left to change.
    const float boardLength = kFittedWidth * _pBoard->scale().x;
    setOffset(zoom() == 1 ? Point()
                          : Point(keepBoardInView(offset().x, width(), boardLength, zoom()),
                                  keepBoardInView(offset().y, height(), boardLength, zoom())));
}

void gameArea::scrollViewDidZoom(engine::ScrollView* view) {
    // The range of allowed offsets depends on the zoom, so the offset is checked again after each
    // change.
    scrollViewDidScroll(view);
    // Zooming after the game is over is not remembered for the next one.
    if (gameScene::_this && !gameScene::_this->isGameOver()) gameManager().BoardScale = zoom();
}
