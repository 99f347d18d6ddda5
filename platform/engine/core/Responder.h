#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// How a Responder treats requests. A stalled one keeps them until it is told otherwise.
enum class Behaviour { Answer, Fail, Stall };

/// The thread on which a local stand-in for an outside service answers, one request after the other. What
/// still waits at its end is dropped. As a member it goes last, so that its thread ends first. Any thread.
class Responder {
public:
    /// Told whether it is to succeed.
    using Request = std::function<void(bool ok)>;

    Responder();
    ~Responder();

    void post(Request request);
    void setBehaviour(Behaviour behaviour);
    /// Waits until all that can be answered has been.
    void settle();

private:
    bool hasWork() const { return !_requests.empty() && _behaviour != Behaviour::Stall; }
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Request> _requests;
    Behaviour _behaviour = Behaviour::Answer;
    bool _busy = false;
    bool _stopping = false;
    std::jthread _thread;
};

}  // namespace engine
