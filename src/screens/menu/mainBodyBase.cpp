/*
 * Makes the page that belongs to a tab and gives every page its board and its scaled content node.
 * A page's own init() calls the one here first, then fills _pContent using coordinates within
 * _sPageSize, or places its nodes on the page directly. slideIn() is the shared entrance for
 * panels that are already in place.
 */
#include "screens/menu/mainBodyBase.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "game/GameManager.h"
#include "screens/menu/mainBody1AI.h"
#include "screens/menu/mainBody2Online.h"
#include "screens/menu/mainBody4FreeB.h"
#include "screens/menu/mainBody5Setting.h"
#include "screens/quiz/mainBody3Quiz.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/panel/Plates.h"

namespace {

constexpr float kMinContentHeight = 680;
constexpr int kBoardOpacity = 120;
constexpr float kSlideInSeconds = 0.2f;

}  // namespace

mainBodyBase* mainBodyBase::create(mainTabButton::TBTN_TYPE tab, engine::Size size) {
    switch (tab) {
        case mainTabButton::TAB_AI: return mainBody1AI::create(size);
        case mainTabButton::TAB_ONLINE: return mainBody2Online::create(size);
        case mainTabButton::TAB_QUIZ: return mainBody3Quiz::create(size);
        case mainTabButton::TAB_FREE_BOARD: return mainBody4FreeB::create(size);
        case mainTabButton::TAB_SETTING: return mainBody5Setting::create(size);
        // TAB_NONE and TAB_COUNT end here, so a caller has to be ready for null.
        default: return nullptr;
    }
}

bool mainBodyBase::init(engine::Size size) {
    setSize(size);
    place(makeBoard(size), {.at = center(), .opacity = kBoardOpacity});

    // A page 640 by 612 gets content of 640 by 680 at scale 0.9. It is then 576 wide and, being
    // centred, leaves 32 free on each side. From a height of 680 up the scale is 1.
    _sPageSize = {size.width, std::max(size.height, kMinContentHeight)};
    _pContent = place(Node::create(_sPageSize), {.at = {size.width / 2, 0},
                                                 .z = zorder::kFace,
                                                 .anchor = engine::anchor::kBottom,
                                                 .scale = size.height / _sPageSize.height});
    return true;
}

void mainBodyBase::slideIn(Node* panel, int side) {
    // The present position is taken as the place to return to, so the panel must be at rest: a
    // call during a slide would make a point on the way its final place.
    const engine::Point rest = panel->position();
    panel->setPosition(rest + engine::Point(gameManager()._sVisibleSize.width * static_cast<float>(side), 0));
    panel->run(engine::act::moveTo(kSlideInSeconds, rest));
}
