#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

/// Runs jobs in the order posted, on threads that it starts as they are needed.
/// Destruction asks running jobs to stop, waits for them, and drops those that have not begun.
class WorkerPool {
public:
    using Job = std::function<void(const std::stop_token&)>;

    explicit WorkerPool(std::size_t maxThreads) : _maxThreads(maxThreads) {}
    ~WorkerPool();

    /// Any thread.
    void post(Job job);

private:
    void work();
    Job takeJob();

    const std::size_t _maxThreads;
    std::stop_source _stop;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::size_t _idleThreads = 0;
    std::vector<std::jthread> _threads;
};

}  // namespace engine
