#include "board_ai/search/SearchSession.h"

#include <condition_variable>
#include <mutex>

#include "board_ai/threats/ThreatInterrupt.h"

namespace {

constexpr double REPORT_INTERVAL = 1.0 / 60;

std::mutex tableMutex;
std::condition_variable_any tableChanged;
/// The threads that hold the mutex or wait for it, the searching one aside.
std::atomic<int> visitors = 0;
/// Both under the mutex.
const SearchTimer* runningTimer = nullptr;
bool breakRequested = false;

thread_local int lockDepth = 0;
thread_local SearchSession* ownSession = nullptr;

void clearBreakFlags() {
    breakRequested = false;
    ThinkState::_bThinkBreak = false;
    ThinkState::_bThinkUserBreak = false;
}

// The flags are public and may have been cleared by a visitor, so they are raised anew from what caused them.
void letVisitorsIn() {
    if (visitors.load(std::memory_order_relaxed) > 0) {
        tableChanged.wait(tableMutex, [] { return visitors == 0 || breakRequested; });
    }
    if (breakRequested) ThinkState::_bThinkBreak = ThinkState::_bThinkUserBreak = true;
}

}  // namespace

NodeTableLock::NodeTableLock() {
    if (lockDepth++ > 0) return;
    ++visitors;
    tableMutex.lock();
}

NodeTableLock::~NodeTableLock() {
    if (--lockDepth > 0) return;
    --visitors;
    tableMutex.unlock();
    tableChanged.notify_all();
}

SearchSession::SearchSession(SearchTimer& timer, ExaminedListener listener)
    : _timer(timer), _fnExamined(std::move(listener)) {
    --visitors;
    tableChanged.notify_all();
    tableChanged.wait(tableMutex, [] { return runningTimer == nullptr; });
    runningTimer = &timer;
    ownSession = this;
    _timer.stopTimer();
    _timer.clearTimeOut();
    clearBreakFlags();
    ThinkState::_bThinking = true;
    ThreatInterrupt::provide(&SearchSession::isBroken);
}

SearchSession::~SearchSession() {
    ThinkState::_bThinking = false;
    clearBreakFlags();
    ownSession = nullptr;
    runningTimer = nullptr;
    ++visitors;
    tableChanged.notify_all();
}

bool SearchSession::isBroken() {
    if (ownSession) {
        letVisitorsIn();
        if (ownSession->_timer.hasRunOut()) ThinkState::_bThinkBreak = true;
    }
    return ThinkState::_bThinkBreak || ThinkState::_bThinkUserBreak;
}

bool SearchSession::isAbandoned() {
    if (!ownSession) return false;
    letVisitorsIn();
    return ThinkState::_bThinkUserBreak;
}

void SearchSession::breakOff(const SearchTimer* timer) {
    if (ownSession) return;
    const NodeTableLock lock;
    // This thread stays a visitor, so a session that begins before it wakes pauses and is broken off in its
    // turn.
    while (runningTimer && (!timer || runningTimer == timer)) {
        breakRequested = true;
        tableChanged.notify_all();
        tableChanged.wait(tableMutex);
    }
}

void SearchSession::reportExamined(KIVO::POS pos) {
    if (!ownSession || !ownSession->_fnExamined) return;
    const double now = engine::Clock::now();
    if (now < ownSession->_fNextReport) return;
    ownSession->_fNextReport = now + REPORT_INTERVAL;
    ownSession->_fnExamined(pos);
}

bool SearchSession::endStage() {
    const bool timedOut = _timer.hasRunOut();
    _timer.stopTimer();
    _timer.clearTimeOut();
    ThinkState::_bThinkBreak = false;
    return timedOut;
}
