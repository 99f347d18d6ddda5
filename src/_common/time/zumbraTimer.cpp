#include "_common/time/zumbraTimer.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <string>
#include <utility>

#include "_common/Singleton.h"
#include "_common/threading/baseThread.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval(10);
/// Forgives the rounding in (start + interval) - start.
constexpr double kTolerance = 1e-6;

struct STimerInfo {
    double start = 0;
    double interval = 0;
    std::function<void()> callback;
    bool repeat = false;
};

/// The thread behind zumbraTimer. Not a Singleton<>, since any thread may be the first to need it.
///
/// What is taken out of the table goes back to the caller, to be destroyed outside every lock: a
/// callback may own an object whose destructor stops a timer.
class zumbraTimerHidden : public baseThread, public SingletonBase {
public:
    /// Guards _pIns, and the instance against its destruction.
    static inline std::mutex _instanceMutex;
    static inline zumbraTimerHidden* _pIns = nullptr;

    static void create() { adopt(new zumbraTimerHidden); }

    ~zumbraTimerHidden() override {
        {
            const std::scoped_lock instanceGuard(_instanceMutex);
            const std::scoped_lock guard(*this);
            engine::Clock::setAdvanceListener({});
            _pIns = nullptr;
            _bStop = true;
        }
        _wake.notify_one();
        join();
    }

    STimerInfo startTimer(const char* name, STimerInfo timer) {
        const std::scoped_lock guard(*this);
        _wake.notify_one();
        return std::exchange(_mapTimer[name], std::move(timer));
    }

    STimerInfo stopTimer(const char* name) {
        const std::scoped_lock guard(*this);
        auto entry = _mapTimer.extract(name);
        return entry ? std::move(entry.mapped()) : STimerInfo();
    }

private:
    zumbraTimerHidden() {
        _pIns = this;
        engine::Clock::setAdvanceListener(pollNow);
        startNotKill();
    }

    static void pollNow() {
        const std::scoped_lock instanceGuard(_instanceMutex);
        if (!_pIns) return;
        const std::scoped_lock guard(*_pIns);
        _pIns->handOverDueTimers();
    }

    void RunThread() override {
        std::unique_lock<baseThread> guard(*this);
        while (true) {
            _wake.wait(guard, [this] { return _bStop || !_mapTimer.empty(); });
            if (_wake.wait_for(guard, kPollInterval, [this] { return _bStop; })) return;
            handOverDueTimers();
        }
    }

    /// One step under the lock, so that a timer restarted meanwhile cannot be taken for the one that fired.
    void handOverDueTimers() {
        const double now = engine::Clock::now();
        for (auto entry = _mapTimer.begin(); entry != _mapTimer.end();) {
            STimerInfo& timer = entry->second;
            if (now - timer.start < timer.interval - kTolerance) {
                ++entry;
            } else if (timer.repeat) {
                engine::runOnMainThread(timer.callback);
                timer.start = now;
                ++entry;
            } else {
                engine::runOnMainThread(std::move(timer.callback));
                entry = _mapTimer.erase(entry);
            }
        }
    }

    bool _bStop = false;
    std::map<std::string, STimerInfo> _mapTimer;
    std::condition_variable_any _wake;
};

}  // namespace

void zumbraTimer::startTimer(const char* name, double seconds, bool repeat, std::function<void()> callback) {
    if (!callback) return stopTimer(name);
    STimerInfo replaced;
    const std::scoped_lock guard(zumbraTimerHidden::_instanceMutex);
    if (!zumbraTimerHidden::_pIns) zumbraTimerHidden::create();
    replaced = zumbraTimerHidden::_pIns->startTimer(
        name, {engine::Clock::now(), seconds, std::move(callback), repeat});
}

void zumbraTimer::stopTimer(const char* name) {
    STimerInfo stopped;
    const std::scoped_lock guard(zumbraTimerHidden::_instanceMutex);
    if (zumbraTimerHidden::_pIns) stopped = zumbraTimerHidden::_pIns->stopTimer(name);
}
