#pragma once

#include <functional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Action.h"

/// Ready-made actions. Durations are in seconds and come first:
///
///     panel->run({act::scaleTo(0.15, 1), act::delay(1), act::fadeOut(0.2), act::removeSelf()});
namespace engine::act {

Action* sequence(const std::vector<Action*>& steps);
/// Runs all at once and lasts as long as the longest.
Action* together(const std::vector<Action*>& parts);
/// Repeats the steps, one after the other, until stopped.
Action* forever(const std::vector<Action*>& steps);
/// Applies `action` to another node than the one that runs it.
Action* on(Node* node, Action* action);

Action* call(std::function<void()> function);
Action* show();
Action* hide();
Action* removeSelf();

TimedAction* delay(float seconds);
/// Calls `update` every frame with the progress from 0 to 1.
TimedAction* tween(float seconds, std::function<void(float progress)> update);

/// Moves add up: two at once, or a move and `setPosition`, both take effect.
TimedAction* moveTo(float seconds, Point position);
TimedAction* moveBy(float seconds, Point offset);
TimedAction* jumpBy(float seconds, Point offset, float height, int jumps);
TimedAction* scaleTo(float seconds, Scale scale);
/// Degrees, clockwise.
TimedAction* rotateBy(float seconds, float degrees);
TimedAction* fadeTo(float seconds, int opacity);
TimedAction* fadeIn(float seconds);
TimedAction* fadeOut(float seconds);
/// Hides and shows the node `times` times and leaves it as it was, also when stopped early.
TimedAction* blink(float seconds, int times);

}  // namespace engine::act
