#include "game/board/scaleControl.h"

#include "game/GameManager.h"
#include "game/board/gameArea.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

using engine::Sprite;

namespace {

constexpr float SLIDER_HEIGHT = 100;
/// From either end of the slider to where the dot stops, and to where the line begins.
constexpr float DOT_INSET = 50;
constexpr float LINE_INSET = 90;
constexpr float TRACK_WIDTH = 4;
constexpr double ZOOM_RANGE = GameManager::MAX_BOARD_SCALE - GameManager::MIN_BOARD_SCALE;

}  // namespace

scaleControl* scaleControl::create() {
    return engine::create<scaleControl>();
}

scaleControl::~scaleControl() {
    GameManager* manager = GameManager::peekInstance();
    if (_bChanged && manager) manager->saveAllData();
}

bool scaleControl::init() {
    setSize({gameManager()._sVisibleSize.width, SLIDER_HEIGHT});
    setTouchEnabled(true);
    add(makeDarkBar(size()), zorder::kFace);
    place(engine::ColorBox::create({width() - 2 * LINE_INSET, TRACK_WIDTH}, engine::kWhite),
          {.at = center(), .z = zorder::kFace, .anchor = engine::anchor::kCenter});
    place(Sprite::create("icon_minus"), {.at = {DOT_INSET, center().y}, .z = zorder::kFace, .scale = 0.8});
    place(Sprite::create("icon_plus"),
          {.at = {width() - DOT_INSET, center().y}, .z = zorder::kFace, .scale = 0.8});
    _pDot =
        place(Sprite::create("circle_100"), {.z = zorder::kContent, .scale = 0.3, .color = {255, 255, 0}});
    repositionDot();
    return true;
}

bool scaleControl::takeDragging() {
    return std::exchange(_bDragging, false);
}

bool scaleControl::onTouchBegan(const engine::Touch& touch) {
    _bDragging = true;
    onTouchMoved(touch);
    return true;
}

void scaleControl::onTouchMoved(const engine::Touch& touch) {
    const double share = (toLocal(touch.position).x - DOT_INSET) / (width() - 2 * DOT_INSET);
    const double zoom = GameManager::MIN_BOARD_SCALE + ZOOM_RANGE * std::clamp(share, 0.0, 1.0);
    gameManager().BoardScale = zoom;
    _bChanged = true;
    repositionDot();
    if (gameArea::_this) gameArea::_this->setZoomScale(static_cast<float>(zoom));
}

void scaleControl::repositionDot() {
    const double share = (gameManager().BoardScale - GameManager::MIN_BOARD_SCALE) / ZOOM_RANGE;
    _pDot->setPosition({DOT_INSET + (width() - 2 * DOT_INSET) * share, center().y});
}
