#pragma once

#include <atomic>
#include <mutex>
#include <thread>

/// An object with a thread of its own, and a mutex for what the two share: hold it with
/// `std::scoped_lock guard(*this)`, and wait on it with a std::condition_variable_any.
class baseThread {
public:
    baseThread() = default;
    baseThread(const baseThread&) = delete;
    baseThread& operator=(const baseThread&) = delete;
    /// Neither stops nor waits: a subclass's destructor ends its RunThread() and calls join().
    virtual ~baseThread();

    /// Runs RunThread() on a new thread, which then deletes the object. Do not touch it after this call.
    void start(bool = false);
    /// Runs RunThread() on a new thread and leaves the object to its owner.
    void startNotKill(bool = false);
    /// Waits until the thread of startNotKill() has ended.
    void join();
    /// Whether no thread runs.
    bool IsKilled() const { return !_bRunning; }

    void lock() const { _mutex.lock(); }
    void unlock() const { _mutex.unlock(); }

protected:
    virtual void RunThread() = 0;

private:
    static void workerThread(baseThread* object);

    std::thread _thread;
    mutable std::mutex _mutex;
    std::atomic<bool> _bRunning = false;
    bool _bAutoDelete = false;
};
