#pragma once

#include <chrono>
#include <string>

#include "engine/core/Value.h"
#include "services/Done.h"

namespace services {

class RemoteConfig {
public:
    /// Begins a run, in which no fetched value is active yet.
    virtual void start() = 0;
    virtual void setDefaults(engine::ValueMap defaults) = 0;
    /// Fetches the values, unless the last fetch is younger than `cacheExpiry`. They wait for `activate`.
    virtual void fetch(std::chrono::seconds cacheExpiry, Done done) = 0;
    virtual void activate() = 0;
    /// The active value, else the default, else a null value.
    virtual engine::Value value(const std::string& key) const = 0;

protected:
    ~RemoteConfig() = default;
};

}  // namespace services
