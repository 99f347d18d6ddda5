#pragma once

#include <optional>

#include "engine/core/Responder.h"
#include "services/Analytics.h"

namespace services {

/// Writes the reports of one run to a file, a line each: time, session, screen and class, between tabs.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(std::string path) : _path(std::move(path)) {}

    void setCollecting(bool on) override { _collecting = on; }
    void setSessionTimeout(std::chrono::milliseconds timeout) override { _sessionTimeout = timeout; }
    void reportScreen(const std::string& name, const std::string& screenClass) override;

    void setBehaviour(engine::Behaviour behaviour) { _responder.setBehaviour(behaviour); }
    void settle() { _responder.settle(); }

private:
    std::string _path;
    bool _collecting = false;
    std::chrono::duration<double> _sessionTimeout{};
    std::optional<double> _lastReport;
    int _session = 0;
    engine::Responder _responder;
};

}  // namespace services
