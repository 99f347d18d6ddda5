#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Runs work on the main thread: tasks posted from any thread, and timers that count frame time.
/// A timer belongs to an owner, which is only a key and must cancel its timers before it goes.
class Scheduler {
public:
    using Task = std::function<void()>;
    using Tick = std::function<void(float elapsed)>;

    static Scheduler& main();

    /// Queues a task for the next frame, after those queued before it. The only operation for any thread.
    void post(Task task);

    /// Runs a task once after a delay. Replaces the owner's timer of that name, unless the name is empty.
    void after(const void* owner, std::string name, float seconds, Task task);

    /// Calls back at an interval (0: every frame) with the time since the last call. Replaces as `after`
    /// does.
    void every(const void* owner, std::string name, float seconds, Tick tick);

    bool isScheduled(const void* owner, std::string_view name) const;
    void cancel(const void* owner, std::string_view name);
    void cancelAll(const void* owner);

    /// One frame: the timers that are due, then the posted tasks.
    void update(float elapsed);

    /// Runs the tasks posted so far; those that they post wait for the next call. False when there were none.
    bool runPosted();

    /// Drops every timer and task, for shutting down.
    void clear();

private:
    struct Timer {
        const void* owner;
        std::string name;
        float interval;
        bool repeats;
        Tick tick;
        float waited = 0;
        bool ended = false;
    };

    void add(Timer timer);
    void runTimers(float elapsed);
    template <class Predicate>
    void endTimers(Predicate matches);

    // Shared with the frame that is running them, so that a callback may cancel any timer, its own included.
    std::vector<std::shared_ptr<Timer>> _timers;
    std::mutex _postedMutex;
    std::vector<Task> _posted;
};

/// Short for `Scheduler::main().post(task)`.
inline void runOnMainThread(Scheduler::Task task) {
    Scheduler::main().post(std::move(task));
}

}  // namespace engine
