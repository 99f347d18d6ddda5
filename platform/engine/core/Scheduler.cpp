/*
 * Runs timers and posted tasks once per update(). Timers are touched without a lock, on the
 * updating thread alone; only the posted queue has a mutex. Both are taken out of the shared lists
 * before their callbacks run or are destroyed, so callbacks may add, cancel or post.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler& Scheduler::main() {
    // Never destroyed, so that a thread may still post while the process exits.
    static auto& instance = *new Scheduler;
    return instance;
}

void Scheduler::post(Task task) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(task));
}

void Scheduler::after(const void* owner, std::string name, float seconds, Task task) {
    add({owner, std::move(name), seconds, false, [task = std::move(task)](float) { task(); }});
}

void Scheduler::every(const void* owner, std::string name, float seconds, Tick tick) {
    add({owner, std::move(name), seconds, true, std::move(tick)});
}

void Scheduler::add(Timer timer) {
    // Unnamed timers can pile up for one owner, and only cancelAll() or an empty name given to
    // cancel() ends them early.
    if (!timer.name.empty()) cancel(timer.owner, timer.name);
    _timers.push_back(std::make_shared<Timer>(std::move(timer)));
}

bool Scheduler::isScheduled(const void* owner, std::string_view name) const {
    return std::ranges::any_of(
        _timers, [&](const auto& timer) { return timer->owner == owner && timer->name == name; });
}

template <class Predicate>
void Scheduler::endTimers(Predicate matches) {
    // Destroying a callback can destroy an owner, which cancels its own timers: not in the middle of the
    // erase.
    std::vector<std::shared_ptr<Timer>> ended;
    for (auto& timer : _timers) {
        if (!matches(*timer)) continue;
        timer->ended = true;
        // The move leaves a null entry, which the erase below removes.
        ended.push_back(std::move(timer));
    }
    std::erase(_timers, nullptr);
}

void Scheduler::cancel(const void* owner, std::string_view name) {
    endTimers([&](const Timer& timer) { return timer.owner == owner && timer.name == name; });
}

void Scheduler::cancelAll(const void* owner) {
    endTimers([&](const Timer& timer) { return timer.owner == owner; });
}

void Scheduler::update(float elapsed) {
    runTimers(elapsed);
    runPosted();
}

void Scheduler::runTimers(float elapsed) {
    // Works on a copy: a timer added by a callback first counts in the next frame, and one
    // cancelled by a callback is skipped through its ended flag.
    const auto timers = _timers;
    for (const auto& timer : timers) {
        if (timer->ended) continue;
        timer->waited += elapsed;
        if (timer->waited < timer->interval) continue;
        // Ended before its tick, so that the callback can schedule the same name again without
        // having the new timer removed. The copy keeps this one alive meanwhile.
        if (!timer->repeats) endTimers([&](const Timer& other) { return &other == timer.get(); });
        // The surplus is not carried over: with an interval of 0.5 and frames of 0.2, the tick
        // comes at 0.6, receives 0.6, and waiting restarts from 0.
        timer->tick(std::exchange(timer->waited, 0.f));
    }
}

bool Scheduler::runPosted() {
    std::unique_lock lock(_postedMutex);
    const auto tasks = std::exchange(_posted, {});
    // Unlocked before the tasks run, since a task that posts takes the same mutex.
    lock.unlock();
    for (const Task& task : tasks) task();
    return !tasks.empty();
}

void Scheduler::clear() {
    endTimers([](const Timer&) { return true; });
    std::unique_lock lock(_postedMutex);
    // Held until after the unlock, because destroying a task's captures may post again.
    const auto dropped = std::exchange(_posted, {});
    lock.unlock();
}

}  // namespace engine
