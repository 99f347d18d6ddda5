#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace services {

/// A ring that runs down around the number of seconds left, and calls back at zero.
engine::Node* makeCountdown(float seconds, std::function<void()> onZero);

}  // namespace services
