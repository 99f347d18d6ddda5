#include "java/DeviceProfile.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace java {
namespace {

std::string_view messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

void DeviceProfile::setLocale(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = name.find('_');
    language = name.empty() || name == "C" || name == "POSIX" ? "en" : name.substr(0, separator);
    country = separator == std::string_view::npos ? "" : name.substr(separator + 1);
}

DeviceProfile DeviceProfile::ofThisMachine() {
    DeviceProfile profile;
    profile.setLocale(messagesLocale());
    if (utsname system; uname(&system) == 0) {
        profile.model = std::string(system.sysname) + ' ' + system.machine;
        profile.osVersion = system.release;
    }
    return profile;
}

}  // namespace java
