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
    /// Where the sign-in service keeps its players' pictures, as "host" or "host:port"; the local one has
    /// none.
    std::string pictureHost;

    /// What the common API knows this application by.
    std::string COMMON_APP_CODE = "kivo";
    std::string leaderboardId = "kivo.rating";
    std::string analyticsCategory = "kivo";
    std::string shareLink = "https://share.invalid/vendri";

    std::string adsApplicationId = "kivo.ads";
    std::string bannerUnitId = "kivo.ads.banner";
    std::string interstitialUnitId = "kivo.ads.interstitial";
    std::string videoUnitId = "kivo.ads.video";
    /// The public key with which a store's receipts are verified, in Base64.
    std::string billingKey =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAovMwEOV0sK3L1ytUSzyY+Hn6W+VTloC2pmInU4uSDFk/WJntYr/JQW"
        "G02EI/uCmm/jGPEYQuAbS298AHzqOkxKGkHKOsZuepg7iVJ3CwjbFnwCYQeVzabNfp+UUc+4YoEC/yBGUbX8l6NsYObGg1sSH0"
        "Qud/eb4r9A/jVSHYFjY/HSg9z3Rr+p22byFqy/Va637QhrRDs4baTu/6vRRVxETJaEEx1OzK1Sgjd5CK6wevT79MQZACzSbzd+"
        "hl9E4QUgQ51bbI1A7PGLfipF55qy7ZXUbbx3SOvEtJEp12jA2XvYfrwilmNlZmd2mtN8GrQjWreLp8c3AfN90+EOLU4QIDAQAB";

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
