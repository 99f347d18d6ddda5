// The actions of Actions.h that run other actions or functions.

#include <algorithm>

#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Runs its steps in order, once or endlessly. Time left over by one step goes to the next.
class Sequence : public Action {
public:
    enum Rounds { kOnce, kEndless };

    // An endless sequence without steps would call `front` on an empty vector, so it runs once
    // instead.
    Sequence(const std::vector<Action*>& steps, Rounds rounds)
        : _steps(steps.begin(), steps.end()), _rounds(steps.empty() ? kOnce : rounds) {}

private:
    // Steps start only when their turn comes, so each notes where the target stands then.
    void onStart() override { _step = 0; }

    float onAdvance(float seconds) override {
        if (_rounds == kOnce) {
            if (!finishRound(seconds)) return 0;
            stop();
            return seconds;
        }
        while (true) {
            const float offered = seconds;
            // Each round gets what the last one left: a `forever` of one 0.5 second delay, given
            // 1.25, passes on 0.75, then 0.25, and stays in its third round.
            const bool fromFirstStep = _step == 0 && !_steps.front()->isRunning();
            // A round that takes no time runs once a frame rather than for ever.
            if (!finishRound(seconds) || (fromFirstStep && seconds >= offered)) return 0;
        }
    }

    // Runs on from the current step and leaves the unused time in `seconds`. False means that a
    // step needs more time or that the sequence itself was stopped.
    bool finishRound(float& seconds) {
        for (; _step < _steps.size(); ++_step) {
            Action& step = *_steps[_step];
            if (!step.isRunning()) step.start(*target());
            seconds = step.advance(seconds);
            // A step may have stopped this sequence, after which `target()` is null and the next
            // step could not start.
            if (step.isRunning() || !isRunning()) return false;
        }
        _step = 0;
        return true;
    }

    void onStop() override {
        // The check is for a sequence without steps.
        if (_step < _steps.size()) _steps[_step]->stop();
    }

    std::vector<Ref<Action>> _steps;
    Rounds _rounds;
    std::size_t _step = 0;
};

class Together : public Action {
public:
    explicit Together(const std::vector<Action*>& parts) : _parts(parts.begin(), parts.end()) {}

private:
    void onStart() override {
        for (Action* part : _parts) part->start(*target());
    }

    float onAdvance(float seconds) override {
        float left = seconds;
        // A running part returns 0 and a finished one all it was given, so the smallest is what
        // the longest part left over: parts of 0.1 and 0.25 given 0.3 leave 0.05.
        for (Action* part : _parts) left = std::min(left, part->advance(seconds));
        // Also true without any parts, which therefore finish at once.
        if (std::ranges::none_of(_parts, [](const Action* part) { return part->isRunning(); })) stop();
        return left;
    }

    void onStop() override {
        for (Action* part : _parts) part->stop();
    }

    std::vector<Ref<Action>> _parts;
};

/// Holds the other node weakly, as it may be the runner itself or one of its ancestors.
class OnOtherNode : public Action {
public:
    OnOtherNode(Node* node, Action* action) : _node(node), _action(action) {}

private:
    void onStart() override {
        if (_node) _action->start(*_node);
    }

    float onAdvance(float seconds) override {
        if (_node) seconds = _action->advance(seconds);
        // Ends as well when the other node is gone or was null from the beginning; the time then
        // passes on unused.
        if (!_node || !_action->isRunning()) stop();
        return seconds;
    }

    void onStop() override {
        // The inner action keeps a plain pointer to its node, so it must not be told to stop once
        // that node is gone.
        if (_node) _action->stop();
    }

    WeakRef<Node> _node;
    Ref<Action> _action;
};

// Takes no time: all the seconds go on to the next step.
class Instant : public Action {
public:
    explicit Instant(std::function<void(Node&)> function) : _function(std::move(function)) {}

private:
    float onAdvance(float seconds) override {
        Node& node = *target();
        // Stopped before the call, so that the function may start this action again without that
        // run being ended here. Stopping clears the target, hence the reference taken above.
        stop();
        _function(node);
        return seconds;
    }

    std::function<void(Node&)> _function;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) {
    return make<Sequence>(steps, Sequence::kOnce);
}

Action* together(const std::vector<Action*>& parts) {
    return make<Together>(parts);
}

Action* forever(const std::vector<Action*>& steps) {
    return make<Sequence>(steps, Sequence::kEndless);
}

Action* on(Node* node, Action* action) {
    return make<OnOtherNode>(node, action);
}

Action* call(std::function<void()> function) {
    return make<Instant>([function = std::move(function)](Node&) {
        // Calling an empty `std::function` would throw.
        if (function) function();
    });
}

Action* show() {
    return make<Instant>([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return make<Instant>([](Node& node) { node.setVisible(false); });
}

Action* removeSelf() {
    return make<Instant>([](Node& node) { node.removeFromParent(); });
}

}  // namespace engine::act
