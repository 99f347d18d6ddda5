#pragma once

#include <functional>

namespace services {

/// Hears, on the service's thread, whether a request succeeded.
using Done = std::function<void(bool ok)>;

}  // namespace services
