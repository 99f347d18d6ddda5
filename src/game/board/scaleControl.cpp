/*
 * A touch on the slider becomes a zoom factor that goes into the game manager's BoardScale and,
 * while a gameArea exists, on to the board's view. The dot is placed from BoardScale and not from
 * the touch, so it shows the value in force, also when the slider first appears. Touches only mark
 * the value as changed; the destructor then saves once, however long the drag was.
 */
#include "game/board/scaleControl.h"

#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

using engine::Sprite;

namespace {

constexpr float kSliderHeight = 100;
/// From either end of the slider to where the dot stops, and to where the line begins.
constexpr float kDotInset = 50;
constexpr float kLineInset = 90;
constexpr float kTrackWidth = 4;
constexpr double kZoomRange = GameManager::MAX_BOARD_SCALE - GameManager::MIN_BOARD_SCALE;

}  // namespace

scaleControl* scaleControl::create() {
    return engine::create<scaleControl>();
}

scaleControl::~scaleControl() {
    GameManager* manager = GameManager::peekInstance();
    if (_bChanged && manager) manager->saveAllData();
}

bool scaleControl::init() {
    setSize({gameManager()._sVisibleSize.width, kSliderHeight});
    setTouchEnabled(true);
    add(makeDarkBar(size()), zorder::kFace);
    place(engine::ColorBox::create({width() - 2 * kLineInset, kTrackWidth}, engine::kWhite),
          {.at = center(), .z = zorder::kFace, .anchor = engine::anchor::kCenter});
    place(Sprite::create("icon_minus"), {.at = {kDotInset, center().y}, .z = zorder::kFace, .scale = 0.8});
    place(Sprite::create("icon_plus"),
          {.at = {width() - kDotInset, center().y}, .z = zorder::kFace, .scale = 0.8});
    _pDot =
        place(Sprite::create("circle_100"), {.z = zorder::kContent, .scale = 0.3, .color = {255, 255, 0}});
    repositionDot();
    return true;
}

// Asking clears the flag, so a touch is reported to the first caller only.
bool scaleControl::takeDragging() {
    return std::exchange(_bDragging, false);
}

bool scaleControl::onTouchBegan(const engine::Touch& touch) {
    // The press itself is handled like a move, so a plain tap on the line sets the zoom too.
    _bDragging = true;
    onTouchMoved(touch);
    return true;
}

void scaleControl::onTouchMoved(const engine::Touch& touch) {
    // Maps the dot's travel to 0..1. With a width of 700 the dot runs from 50 to 650, so a touch
    // at x = 200 gives 150 / 600 = 0.25 of the zoom range; touches past either end are clamped to
    // it.
    const double share = (toLocal(touch.position).x - kDotInset) / (width() - 2 * kDotInset);
    const double zoom = GameManager::MIN_BOARD_SCALE + kZoomRange * std::clamp(share, 0.0, 1.0);
    gameManager().BoardScale = zoom;
    _bChanged = true;
    repositionDot();
    if (gameArea::_this) gameArea::_this->setZoomScale(static_cast<float>(zoom));
}

void scaleControl::repositionDot() {
    const double share = (gameManager().BoardScale - GameManager::MIN_BOARD_SCALE) / kZoomRange;
    _pDot->setPosition({kDotInset + (width() - 2 * kDotInset) * share, center().y});
}
