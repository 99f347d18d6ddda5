/*
 * Keeps fetched values apart from active ones: a fetch only fills `_fetched`, and the game sees no
 * change until activate copies it.
 */
#include "services/local/LocalRemoteConfig.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "services/local/JsonFile.h"

namespace services {

void LocalRemoteConfig::fetch(std::chrono::seconds cacheExpiry, Done done) {
    _responder.post(
        [this, cacheExpiry, done = std::move(done)](bool ok) { done(ok && refresh(cacheExpiry)); });
}

bool LocalRemoteConfig::refresh(std::chrono::seconds cacheExpiry) {
    const std::scoped_lock lock(_mutex);
    const double now = engine::Clock::now();
    // A fetch 100 seconds after the last success with an expiry of 3600 succeeds without reading;
    // an expiry of zero reads again.
    if (_fetchTime && std::chrono::duration<double>(now - *_fetchTime) < cacheExpiry) return true;

    auto values = readJsonFile(_path);
    // Failure leaves the earlier values and their time untouched.
    if (!values) {
        engine::log(engine::LogLevel::Warning, "services", _path + " holds no JSON object and is ignored");
        return false;
    }
    _fetched = std::move(*values);
    _fetchTime = now;
    return true;
}

void LocalRemoteConfig::activate() {
    const std::scoped_lock lock(_mutex);
    _active = _fetched;
}

engine::Value LocalRemoteConfig::value(const std::string& key) const {
    // The choice is made per key, so a partial file still leaves the other defaults in force.
    return engine::lookUp(_active.contains(key) ? _active : _defaults, key);
}

}  // namespace services
