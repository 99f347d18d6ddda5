#include <gtest/gtest.h>

#include <utility>

#include "_common/AppSettings.h"
#include "_common/network/PictureAddress.h"

namespace {

/// Sets the two hosts for a test, and puts the settings back after it.
class PictureAddress : public testing::Test {
protected:
    ~PictureAddress() override { AppSettings::get() = _before; }

    static void setHosts(const char* server, int apiPort, const char* pictures) {
        AppSettings::get().serverHost = server;
        AppSettings::get().apiPort = apiPort;
        AppSettings::get().pictureHost = pictures;
    }

private:
    const AppSettings _before = std::exchange(AppSettings::get(), {});
};

TEST_F(PictureAddress, OnlyHttpsOnTheGamesOwnHosts) {
    setHosts("games.example", 7376, "pictures.example");
    const std::pair<const char*, bool> addresses[] = {
        {"https://games.example/p/1.png", true},
        {"https://Pictures.Example?size=2", true},
        {"https://games.example", true},
        {"http://games.example/p/1.png", false},
        {"ftp://games.example/p/1.png", false},
        {"https://192.168.1.1/admin", false},
        {"https://127.0.0.1:7376/p.png", false},
        {"https://games.example.evil.example/p.png", false},
        {"https://games.example./p.png", false},
        {"https://games.example@evil.example/p.png", false},
        {"https://evil.example@games.example/p.png", false},
        {"https://games.example:443@evil.example/p.png", false},
        {"https://games.example:/p.png", false},
        {"https://games.example:123456/p.png", false},
        {"https://games.example\\@evil.example/p.png", false},
        {"https://%67ames.example/p.png", false},
        {"https:///games.example/p.png", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& [address, allowed] : addresses) EXPECT_EQ(isPictureAddress(address), allowed) << address;

    setHosts("::1", 7376, "");
    EXPECT_TRUE(isPictureAddress("https://[::1]:7376/p.png"));
    EXPECT_FALSE(isPictureAddress("https://[::1/p.png"));
    EXPECT_FALSE(isPictureAddress("https:///p.png")) << "no host is the empty picture host";
}

TEST_F(PictureAddress, OnlyTheDefaultPortOrTheOneThatTheSettingsNameForTheHost) {
    struct Case {
        const char* server;
        const char* pictures;
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        // The game server's host: its API's port, or the default.
        {"localhost", "", "https://localhost:7376/p.png", true},
        {"localhost", "", "https://localhost:443/p.png", true},
        {"localhost", "", "https://LOCALHOST/p.png", true},
        {"localhost", "", "https://localhost:9443/x.png", false},
        {"localhost", "", "https://localhost:7375/p.png", false},
        {"localhost", "", "https://localhost:80/p.png", false},
        {"localhost", "", "https://127.0.0.1:8443/y.png", false},
        // The picture host: the default, unless its setting names a port too.
        {"localhost", "pictures.example", "https://pictures.example:443/p.png", true},
        {"localhost", "pictures.example", "https://pictures.example:8443/p.png", false},
        {"localhost", "pictures.example", "https://pictures.example:7376/p.png", false},
        {"localhost", "pictures.example:8443", "https://pictures.example:8443/p.png", true},
        {"localhost", "pictures.example:8443", "https://pictures.example/p.png", true},
        {"localhost", "pictures.example:8443", "https://pictures.example:9443/p.png", false},
        {"localhost", "pictures.example:8443", "https://localhost:8443/p.png", false},
        {"localhost", "pictures.example:8443", "https://pictures.example:8443@localhost/p.png", false},
        {"localhost", "[::2]:8443", "https://[::2]:8443/p.png", true},
        {"localhost", "[::2]:8443", "https://[::2]:8444/p.png", false},
        {"localhost", "::2", "https://[::2]/p.png", true},
        {"localhost", "::2", "https://[::2]:2/p.png", false},
        {"::1", "", "https://[::1]:7377/p.png", false},
        {"::1", "", "https://[::1]/p.png", true},
    };
    for (const Case& c : cases) {
        setHosts(c.server, 7376, c.pictures);
        EXPECT_EQ(isPictureAddress(c.address), c.allowed) << c.address << " with " << c.pictures;
    }
}

}  // namespace
