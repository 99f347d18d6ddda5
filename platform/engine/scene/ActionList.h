#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {

/// The running actions of one node. An action may add to the list or stop any of it while it runs.
class ActionList {
public:
    /// Starts an action; one that runs under the same non-empty key is stopped first.
    void start(Node& target, Action* action, std::string_view key);
    void stop(std::string_view key);
    void stopAll();
    bool contains(std::string_view key) const;
    bool isEmpty() const { return _entries.empty(); }

    /// Advances the actions that were started before the frame numbered `frame` began.
    void advance(float seconds, long frame);

private:
    struct Entry {
        Ref<Action> action;
        std::string key;
        long startFrame;
    };

    std::vector<Entry> _entries;
};

}  // namespace engine
