#pragma once

#include <mutex>
#include <optional>

#include "engine/core/Responder.h"
#include "services/RemoteConfig.h"

namespace services {

/// Fetches from a file that holds one JSON object. Without the file the defaults stand; a damaged one fails
/// the fetch.
class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(std::string path) : _path(std::move(path)) {}

    void start() override { _active.clear(); }
    void setDefaults(engine::ValueMap defaults) override { _defaults = std::move(defaults); }
    void fetch(std::chrono::seconds cacheExpiry, Done done) override;
    void activate() override;
    engine::Value value(const std::string& key) const override;

    void setBehaviour(engine::Behaviour behaviour) { _responder.setBehaviour(behaviour); }
    void settle() { _responder.settle(); }

private:
    bool refresh(std::chrono::seconds cacheExpiry);

    std::string _path;
    engine::ValueMap _defaults;
    engine::ValueMap _active;
    std::mutex _mutex;  ///< Guards the two below.
    engine::ValueMap _fetched;
    std::optional<double> _fetchTime;
    engine::Responder _responder;
};

}  // namespace services
