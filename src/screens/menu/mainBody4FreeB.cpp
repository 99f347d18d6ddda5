/*
 * Offers a single picture button that starts a game on the free board.
 */
#include "screens/menu/mainBody4FreeB.h"

#include "game/GameManager.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/label/Labels.h"

mainBody4FreeB* mainBody4FreeB::create(engine::Size size) {
    return engine::create<mainBody4FreeB>(size);
}

bool mainBody4FreeB::init(engine::Size size) {
    if (!mainBodyBase::init(size)) return false;
    add(makeLabel("Page 4 : Free Board", {.size = 40, .color = {255, 255, 188}}), center(), zorder::kFront);
    // The empty last argument is the press offset, so the picture does not shift when it is
    // pressed.
    placeButton(this, spriteButton::create("char_01"), {.at = {width() / 2, 200}, .z = zorder::kFront},
                [] { gameManager().startGame(TGAME_FREE_BOARD); }, {});
    return true;
}
