/*
 * Feeds one locked queue to threads that loop in work until takeJob returns an empty job, which
 * happens only on stop.
 */
#include "engine/core/WorkerPool.h"

namespace engine {

WorkerPool::~WorkerPool() {
    {
        // Without the lock, a stop between a worker's test and its sleep would go unnoticed, and
        // the join below would hang.
        const std::lock_guard lock(_mutex);
        _stop.request_stop();
    }
    _changed.notify_all();
    _threads.clear();
}

void WorkerPool::post(Job job) {
    const std::lock_guard lock(_mutex);
    if (_stop.stop_requested()) return;
    _jobs.push_back(std::move(job));
    if (_jobs.size() > _idleThreads && _threads.size() < _maxThreads)
        _threads.emplace_back([this] { work(); });
    _changed.notify_one();
}

void WorkerPool::work() {
    while (const Job job = takeJob()) job(_stop.get_token());
}

WorkerPool::Job WorkerPool::takeJob() {
    std::unique_lock lock(_mutex);
    ++_idleThreads;
    _changed.wait(lock, [this] { return _stop.stop_requested() || !_jobs.empty(); });
    --_idleThreads;
    if (_stop.stop_requested()) return {};
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
}

}  // namespace engine
