#pragma once

#include <functional>

#include "game/board/gameArea.h"
#include "game/scene/gameScene.h"
#include "ui_toolkit/button/badgeButton.h"
#include "ui_toolkit/button/woodTextButton.h"

// What the buttons of the panels and overlays have in common.

/// How far the two buttons of a bar stand from its middle.
inline constexpr float BAR_BUTTON_OFFSET = 140;

/// Adds a wooden button `offset` to the right of a bar's middle.
woodTextButton* addBarButton(engine::Node* bar, woodTextButton::TBTN_TYPE type, float offset,
                             std::function<void()> handler);
/// The same for a round tool button.
badgeButton* addBarTool(engine::Node* bar, badgeButton::TBTN_TYPE type, float offset,
                        std::function<void()> handler);

/// A handler that calls an operation of the game scene, if there is one.
template <class Operation, class... Arguments>
std::function<void()> onGameScene(Operation operation, Arguments... arguments) {
    return [=] {
        if (gameScene::_this) std::invoke(operation, gameScene::_this, arguments...);
    };
}

/// The stones on the board of the game; 0 without one.
int countStonesInPlay();
bool mayOfferDraw();

/// Whether a request for a full-screen advertisement always counts towards one, or only now and then.
enum class AdPacing { Regular, Sparing };

/// Offers a full-screen advertisement and then goes on, unless `owner` has left the screen by then.
void afterFullAds(engine::Node* owner, AdPacing pacing, std::function<void()> next);

/// Switches the move numbers of replays and watched games on or off, for good.
void toggleRecordNumbers();
