#include <gtest/gtest.h>

#include <utility>

#include "_common/AppSettings.h"
#include "_common/network/PictureAddress.h"

namespace {

TEST(PictureAddress, OnlyHttpsOnTheGamesOwnHosts) {
    const AppSettings before = std::exchange(AppSettings::get(), {});
    AppSettings::get().serverHost = "games.example";
    AppSettings::get().pictureHost = "pictures.example";
    const std::pair<const char*, bool> addresses[] = {
        {"https://games.example/p/1.png", true},
        {"https://pictures.example:8443/p/1.png", true},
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

    AppSettings::get().serverHost = "::1";
    AppSettings::get().pictureHost.clear();
    EXPECT_TRUE(isPictureAddress("https://[::1]:7376/p.png"));
    EXPECT_FALSE(isPictureAddress("https://[::1/p.png"));
    EXPECT_FALSE(isPictureAddress("https:///p.png")) << "no host is the empty picture host";
    AppSettings::get() = before;
}

}  // namespace
