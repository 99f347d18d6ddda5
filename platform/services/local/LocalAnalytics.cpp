/*
 * Numbers the sessions at the time of each report and leaves the writing of the finished line to
 * the responder.
 */
#include "services/local/LocalAnalytics.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "services/local/JsonFile.h"

namespace services {

void LocalAnalytics::reportScreen(const std::string& name, const std::string& screenClass) {
    if (!_collecting) return;
    const double now = engine::Clock::now();
    const bool continues = _lastReport.has_value();
    // The gap counts from the previous report, not from the session's start: with a timeout of 30
    // seconds, reports at 0, 20 and 60 fall into sessions 1, 1 and 2.
    if (!_lastReport || now - *_lastReport > _sessionTimeout.count()) ++_session;
    _lastReport = now;

    const std::string line = std::to_string(static_cast<long long>(engine::Clock::wallTime())) + '\t' +
                             std::to_string(_session) + '\t' + name + '\t' + screenClass + '\n';
    _responder.post([this, continues, line](bool ok) {
        if (!ok) return;
        makeFolderFor(_path);
        // A new run starts the log anew.
        if (continues) {
            engine::files::append(_path, line);
        } else {
            engine::files::write(_path, line);
        }
    });
}

}  // namespace services
