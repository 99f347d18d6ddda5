/*
 * Helpers that the panels and overlays share: placing buttons on a bar, asking about the state of
 * the current game, and putting an advertisement before an action. The board and the scene are
 * looked up on each call, and either may be absent.
 */
#include "game/panels/GameActions.h"

#include "game/GameManager.h"
#include "ui_toolkit/ZOrder.h"

namespace {

engine::Placement besideMiddle(const engine::Node* bar, float offset) {
    return {.at = bar->center() + engine::Point(offset, 0), .z = zorder::kContent};
}

}  // namespace

woodTextButton* addBarButton(engine::Node* bar, woodTextButton::TBTN_TYPE type, float offset,
                             std::function<void()> handler) {
    return placeButton(bar, woodTextButton::create(type), besideMiddle(bar, offset), std::move(handler));
}

badgeButton* addBarTool(engine::Node* bar, badgeButton::TBTN_TYPE type, float offset,
                        std::function<void()> handler) {
    return placeButton(bar, badgeButton::create(type), besideMiddle(bar, offset), std::move(handler));
}

int countStonesInPlay() {
    return gameArea::_this ? gameArea::_this->getDolCnt() : 0;
}

// Reaching the threshold exactly is enough; without a scene no draw can be offered.
bool mayOfferDraw() {
    return gameScene::_this && countStonesInPlay() >= gameScene::_this->getDrawOfferThreshold();
}

void afterFullAds(engine::Node* owner, AdPacing pacing, std::function<void()> next) {
    // The guard ties the callback to the owner's life, and isOnStage also covers an owner that
    // lives on but has been taken off the screen. The result passed in is ignored, so `next` runs
    // whatever it says.
    gameManager().showFullAds(owner->guard([owner, next = std::move(next)](bool) {
        if (owner->isOnStage()) next();
    }),
                              pacing == AdPacing::Sparing);
}

void toggleRecordNumbers() {
    GameManager& game = gameManager();
    // The setting is stored even without a board; one that exists is updated right away.
    game.ShowOrderNumInGibo = !game.ShowOrderNumInGibo;
    game.saveAllData();
    if (gameArea::_this) gameArea::_this->showOrderNum(game.ShowOrderNumInGibo);
}
