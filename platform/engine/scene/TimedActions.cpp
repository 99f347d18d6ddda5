// The actions of Actions.h that change a node over a duration.

#include <cmath>

#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Shows a change at some progress.
using Step = std::function<void(float progress)>;

/// A timed action whose step is made at each start, from the state in which it finds the node.
class Change : public TimedAction {
public:
    using Plan = std::function<Step(Node&)>;

    Change(float seconds, Plan plan) : TimedAction(seconds), _plan(std::move(plan)) {}

private:
    // Planned anew at each start, so an action that is run again sets out from wherever the node
    // is then.
    void startWithTarget(Node& node) override { _step = _plan(node); }
    void update(float progress) override { _step(progress); }

    Plan _plan;
    Step _step;
};

// Switches visibility on and off, and on stopping restores what it found at the start.
class Blink : public TimedAction {
public:
    Blink(float seconds, int times) : TimedAction(seconds), _times(times) {}

private:
    void startWithTarget(Node& node) override { _wasVisible = node.isVisible(); }
    // Each blink is hidden for its first half and shown for its second. With two blinks, progress
    // 0.3 gives 0.6, shown; progress 1 gives 0, hidden, which onStop then puts right.
    void update(float progress) override { target()->setVisible(std::fmod(progress * _times, 1.0f) >= 0.5f); }
    void onStop() override { target()->setVisible(_wasVisible); }

    int _times;
    bool _wasVisible = true;
};

/// Leads the node along `path`, shifted by whatever else moves the node meanwhile.
Step follow(Node& node, std::function<Point(float)> path) {
    // Whatever moved the node since the last step is added to the drift before the path is
    // applied. If another action shifts it by 3, this and later steps land 3 beyond the path, so
    // several movements on one node add up.
    return [&node, path = std::move(path), last = node.position(), drift = Point()](float progress) mutable {
        drift += node.position() - last;
        node.setPosition(path(progress) + drift);
        last = node.position();
    };
}

Point mix(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

}  // namespace

TimedAction* delay(float seconds) {
    return tween(seconds, [](float) {});
}

TimedAction* tween(float seconds, std::function<void(float)> update) {
    // The plan ignores the node and hands out a copy of the function, so mutable state captured in
    // it begins afresh at each start.
    return make<Change>(seconds, [update = std::move(update)](Node&) { return update; });
}

TimedAction* moveTo(float seconds, Point position) {
    return make<Change>(seconds, [position](Node& node) {
        return follow(node, [from = node.position(), position](float t) { return mix(from, position, t); });
    });
}

TimedAction* moveBy(float seconds, Point offset) {
    // With no jumps the height term is zero and a straight line is left.
    return jumpBy(seconds, offset, 0, 0);
}

TimedAction* jumpBy(float seconds, Point offset, float height, int jumps) {
    return make<Change>(seconds, [=](Node& node) {
        return follow(node, [=, from = node.position()](float t) {
            // The fraction of the current jump, which the parabola below turns into a height: 0 at
            // both ends and the full height at one half. With two jumps, t = 0.25 is the first
            // peak and t = 0.5 a landing.
            const float inJump = std::fmod(t * jumps, 1.0f);
            return from + offset * t + Point(0, 4 * height * inJump * (1 - inJump));
        });
    });
}

TimedAction* scaleTo(float seconds, Scale scale) {
    return make<Change>(seconds, [scale](Node& node) {
        // Sets the scale outright from the one found at the start; unlike follow, it overwrites
        // what others change meanwhile.
        return [&node, from = node.scale(), scale](float t) {
            node.setScale({std::lerp(from.x, scale.x, t), std::lerp(from.y, scale.y, t)});
        };
    });
}

TimedAction* rotateBy(float seconds, float degrees) {
    return make<Change>(seconds, [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

TimedAction* fadeTo(float seconds, int opacity) {
    return make<Change>(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) {
            // Rounded, not cut off: from 255 to 0, t = 0.25 gives 191.25, hence 191.
            node.setOpacity(std::lround(from + (opacity - from) * t));
        };
    });
}

TimedAction* fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

TimedAction* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

TimedAction* blink(float seconds, int times) {
    return make<Blink>(seconds, times);
}

}  // namespace engine::act
