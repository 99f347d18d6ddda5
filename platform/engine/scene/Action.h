#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that happens to a node over time. See Actions.h for the ready-made ones.
class Action : public Object {
public:
    /// Begins, or begins again, on a node.
    void start(Node& target);
    /// Lets time pass and returns the part of it that was left over after the action finished.
    float advance(float seconds);
    /// Ends the action where it stands; does nothing when it is not running.
    void stop();

    bool isRunning() const { return _target != nullptr; }
    /// The node being acted on; null unless running.
    Node* target() const { return _target; }

protected:
    virtual void onStart() {}
    /// Does the work of `advance`; calls `stop` when it is complete.
    virtual float onAdvance(float seconds) = 0;
    /// Called once when the action finishes or is stopped early; the target is still set.
    virtual void onStop() {}

private:
    Node* _target = nullptr;
    bool _stopping = false;
};

/// Bends the progress of a timed action: 0 stays 0 and 1 stays 1.
using Easing = std::function<float(float)>;

/// An action of a fixed duration, written as a function of its progress.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration = 0) : _duration(duration) {}

    float duration() const { return _duration; }
    void setDuration(float seconds) { _duration = seconds; }
    /// Sets the easing and returns the action: `act::moveTo(0.3, p)->eased(ease::out(4))`.
    TimedAction* eased(Easing easing);

protected:
    /// Called at every start, to note where the target stands.
    virtual void startWithTarget(Node&) {}
    /// Shows the state at `progress`; the last call of a complete run has exactly 1.
    virtual void update(float progress) = 0;

private:
    void onStart() final;
    float onAdvance(float seconds) final;

    float _duration;
    double _elapsed = 0;
    Easing _easing;
};

namespace ease {
/// Ends slowly, and the more so the higher the rate.
Easing out(float rate = 2);
}  // namespace ease

}  // namespace engine
