#include "services/local/LocalAnalytics.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "services/local/JsonFile.h"

namespace services {

void LocalAnalytics::reportScreen(const std::string& name, const std::string& screenClass) {
    if (!_collecting) return;
    const double now = engine::Clock::now();
    const auto mode = _lastReport ? std::ios::app : std::ios::trunc;
    if (!_lastReport || now - *_lastReport > _sessionTimeout.count()) ++_session;
    _lastReport = now;

    const std::string line = std::to_string(static_cast<long long>(engine::Clock::wallTime())) + '\t' +
                             std::to_string(_session) + '\t' + name + '\t' + screenClass + '\n';
    _responder.post([this, mode, line](bool ok) {
        if (!ok) return;
        makeFolderFor(_path);
        std::ofstream(_path, mode) << line;
    });
}

}  // namespace services
