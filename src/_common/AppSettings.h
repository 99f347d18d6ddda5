#pragma once

#include <string>

/// Every address, identifier and key of this build. The host changes them before the game starts.
struct AppSettings {
    /// First part of the device passphrase. Changing it makes every existing save file unreadable.
    std::string appEncKey = "tarvel-k";

    std::string packageId = "org.example.kivo";
    std::string publisherName = "Kivo";
    std::string storeWebUrl = "https://store.invalid";

    /// The machine that runs the game API and the room service.
    std::string serverHost = "localhost";
    int apiPort = 7376;
    int roomPort = 7375;
    /// Certificates to trust; empty for the system's.
    std::string caFile;

    /// What the common API knows this application by.
    std::string COMMON_APP_CODE = "kivo";
    std::string leaderboardId = "kivo.rating";
    std::string analyticsCategory = "kivo";
    std::string shareLink = "https://share.invalid/vendri";

    std::string GAME_API_URL() const { return origin("https", apiPort) + "/vendri/api"; }
    std::string COMMON_API_URL() const { return origin("https", apiPort) + "/api/zumbra"; }
    std::string MP_SERVER_URL() const { return origin("wss", roomPort) + "/"; }

    static AppSettings& get() {
        static AppSettings settings;
        return settings;
    }

private:
    std::string origin(const std::string& scheme, int port) const {
        const bool isIpv6 = serverHost.find(':') != std::string::npos;
        return scheme + "://" + (isIpv6 ? '[' + serverHost + ']' : serverHost) + ':' + std::to_string(port);
    }
};
