#include "engine/scene/ActionList.h"

#include <algorithm>

namespace engine {

template <class Predicate>
void ActionList::stopIf(Predicate matches) {
    // Taken out before any is stopped, because stopping may come back to this list.
    std::vector<Ref<Action>> stopped;
    std::erase_if(_entries, [&](const Entry& entry) {
        if (!matches(entry)) return false;
        stopped.push_back(entry.action);
        return true;
    });
    for (Action* action : stopped) action->stop();
}

void ActionList::start(Node& target, Action* action, std::string_view key) {
    if (!action) return;
    const Ref<Action> held = action;
    stopIf([&](const Entry& entry) {
        return entry.action.get() == action || (!key.empty() && entry.key == key);
    });
    _entries.push_back({held, std::string(key)});
    action->start(target);
}

void ActionList::stop(std::string_view key) {
    stopIf([key](const Entry& entry) { return entry.key == key; });
}

void ActionList::stopAll() {
    stopIf([](const Entry&) { return true; });
}

void ActionList::beginFrame() {
    for (Entry& entry : _entries) entry.due = true;
}

void ActionList::advance(float seconds) {
    // Searched afresh each time: the action before may have changed the list in any way.
    for (auto next = std::ranges::find(_entries, true, &Entry::due); next != _entries.end();
         next = std::ranges::find(_entries, true, &Entry::due)) {
        next->due = false;
        const Ref<Action> action = next->action;
        action->advance(seconds);
    }
    stopIf([](const Entry& entry) { return !entry.action->isRunning(); });
}

}  // namespace engine
