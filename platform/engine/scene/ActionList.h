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
    bool isEmpty() const { return _entries.empty(); }

    /// Marks the present actions as the ones that `advance` moves: one started later in the frame has not
    /// lived through that frame's time.
    void beginFrame();
    void advance(float seconds);

private:
    struct Entry {
        Ref<Action> action;
        std::string key;
        bool due = false;
    };

    template <class Predicate>
    void stopIf(Predicate matches);

    std::vector<Entry> _entries;
};

}  // namespace engine
