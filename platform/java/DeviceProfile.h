#pragma once

#include <string>
#include <string_view>

namespace java {

/// What the helper class says about the device and the application.
struct DeviceProfile {
    std::string language = "en";
    /// In capitals; empty when unknown.
    std::string country = "US";
    std::string model = "Desktop";
    std::string osVersion;
    std::string appName = "Kivo";
    std::string appVersion = "1.0";
    std::string packageId;

    /// Takes language and country from a locale name such as "pt_BR.UTF-8". "C" and "POSIX" mean
    /// English and no country.
    void setLocale(std::string_view locale);

    /// The locale of LC_ALL, LC_MESSAGES or LANG, and the running system's name and release.
    static DeviceProfile ofThisMachine();
};

}  // namespace java
