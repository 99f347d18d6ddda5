/*
 * Runs posted requests one at a time on a thread of its own. One mutex guards the queue and the
 * flags, and one condition variable wakes both run() and settle().
 */
#include "engine/core/Responder.h"

namespace engine {

Responder::Responder() : _thread([this] { run(); }) {}

Responder::~Responder() {
    const std::scoped_lock lock(_mutex);
    // The lock goes at the end of this body, before the thread member is joined.
    _stopping = true;
    _changed.notify_all();
}

void Responder::post(Request request) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(std::move(request));
    _changed.notify_all();
}

void Responder::setBehaviour(Behaviour behaviour) {
    const std::scoped_lock lock(_mutex);
    _behaviour = behaviour;
    _changed.notify_all();
}

void Responder::settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_busy && !hasWork(); });
}

void Responder::run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || hasWork(); });
        if (_stopping) return;
        Request request = std::move(_requests.front());
        _requests.pop_front();
        const bool ok = _behaviour == Behaviour::Answer;
        _busy = true;

        lock.unlock();
        // Called unlocked, so that a request may post() another.
        request(ok);
        // Its captures are destroyed before _busy clears, so settle() also waits for that.
        request = nullptr;
        lock.lock();

        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace engine
