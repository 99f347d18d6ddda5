#pragma once

#include <functional>

#include "engine/core/Lifetime.h"
#include "engine/core/Scheduler.h"

/// Wraps a callback for a service's thread: a call hands copies of its arguments to the main thread, where
/// the callback runs unless its receiver has gone by then.
template <class Callback>
auto onMainThread(const engine::Lifetime& receiver, Callback callback) {
    return [guarded = receiver.guard(std::move(callback))](const auto&... arguments) {
        engine::runOnMainThread(std::bind_front(guarded, arguments...));
    };
}
