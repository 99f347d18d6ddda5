/*
 * Builds the page for games against the computer: the level card, the player's panel and two
 * buttons at the seam between them. A change of level in the card is passed on to the player's
 * panel. The buttons are placed at their final positions in `init`, and `startAnimation` lets them
 * fall in from there.
 */
#include "screens/menu/mainBody1AI.h"

#include <algorithm>

#include "engine/scene/Actions.h"
#include "game/GameManager.h"
#include "game/Navigation.h"
#include "game/data/moreDataMgr.h"
#include "screens/lists/recordHistoryLayer.h"
#include "screens/menu/aiInfoLayer.h"
#include "screens/menu/myInfoLayer.h"
#include "ui_toolkit/ZOrder.h"
#include "ui_toolkit/button/mainTextButton.h"

namespace act = engine::act;
using engine::Point;

namespace {

constexpr float kDropSeconds = 0.4f;
constexpr float kBounceSeconds = 0.2f;
constexpr int kBounces = 2;

void dropIn(engine::Node* button, float delay, float bounceHeight) {
    // The place set in `init` is the target, so it must be read before the button is lifted by a
    // screen's height. The closing jump has no displacement of its own and ends where it began.
    const Point rest = button->position();
    button->setPosition(rest + Point(0, gameManager()._sVisibleSize.height));
    button->run({act::delay(delay), act::moveTo(kDropSeconds, rest),
                 act::jumpBy(kBounceSeconds, {}, bounceHeight, kBounces)});
}

}  // namespace

mainBody1AI* mainBody1AI::create(engine::Size size) {
    return engine::create<mainBody1AI>(size);
}

bool mainBody1AI::init(engine::Size size) {
    if (!mainBodyBase::init(size)) return false;

    aiInfoLayer* const computer = aiInfoLayer::create(getUpperPanelSize());
    // `_pMyInfo` is read when the level changes, not when this callback is set.
    computer->addAiChanger([this] { _pMyInfo->changeAI(); });
    // The buttons keep to the screen's edge, also where the content has been scaled down.
    const Point seam{_pContent->toLocal({size.width, 0}).x, addPanels(computer, true)};

    // The buttons are anchored at their right end, so an offset of 80 pushes that end 80 past the
    // seam's x, and 0 leaves it there.
    const auto addButton = [&](mainTextButton::TBTN_TYPE type, Point offset, std::function<void()> handler) {
        return placeButton(_pContent, mainTextButton::create(type),
                           {.at = seam + offset, .z = zorder::kFront, .anchor = engine::anchor::kRight},
                           std::move(handler), mainTextButton::PRESS_OFFSET);
    };
    _pPlayBtn = addButton(mainTextButton::MATCH, {80, -20}, [] { gameManager().startGame(TGAME_AI); });
    _pRecordBtn = addButton(mainTextButton::RECORD2, {0, 90},
                            withClick([] { showListScene(recordHistoryLayer::createScene(false)); }));
    // Decided once, when the page is built: with no stored games there is nothing to list.
    _pRecordBtn->setVisible(!moreDataMgr::getInstance()->getGiboList().empty());
    return true;
}

void mainBody1AI::startAnimation() {
    matchPageBase::startAnimation();
    // The delays stagger the two: the play button lands after 0.56 seconds and the record button
    // after 0.76, just as the first has finished bouncing.
    dropIn(_pPlayBtn, 0.16f, 10);
    dropIn(_pRecordBtn, 0.36f, 8);
}
