/*
 * Sizes, anchors and places a node against the play area, then lays a dark plate of that same size
 * into it.
 */
#include "game/overlays/OverlayBar.h"

#include "engine/scene/ColorBox.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/panel/Plates.h"

void layOutOverlayBar(engine::Node* bar, float y, engine::Point anchor) {
    const engine::Rect area = gameScene::getPlayArea();
    bar->setSize({area.width, kBarHeight});
    bar->setAnchor(anchor);
    bar->setPosition({area.center().x, area.y + y});
    bar->setTouchEnabled(true);
    // The plate takes the bar's size, so setSize must have run by now.
    bar->add(makeDarkBar(bar->size()));
}
