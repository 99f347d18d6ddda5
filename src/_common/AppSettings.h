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

    static AppSettings& get() {
        static AppSettings settings;
        return settings;
    }
};
