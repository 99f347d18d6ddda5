#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/startup/AppEntry.h"
#include "server/tls/Certificate.h"
#include "services/local/LocalServices.h"
#include "support/DeviceTest.h"
#include "support/ui/Driver.h"

namespace server {
class Server;
}

/// The whole game on a fresh device, off screen. The network is up but no server answers, until the test
/// starts one. `driver` and `services` exist from start() to quit().
class GameTest : public DeviceTest {
protected:
    static constexpr engine::Size kDefaultWindow{640, 1136};

    GameTest();
    ~GameTest() override;

    /// Starts the game of a player who is signed in silently and has seen the help, and waits until the menu
    /// is at rest.
    void start(engine::Size window = kDefaultWindow);
    /// Starts the game as it comes, and returns on the splash.
    void launch(engine::Size window = kDefaultWindow);
    void waitForMenu();
    /// Closes the window. Only the files are left.
    void quit();
    void restart();
    /// Makes `services` ahead of the start, for a test that sets them up.
    void prepareServices();

    /// Runs the real server in this process, and points the game at it. Call it before the start. Without a
    /// certificate the server makes its own.
    void startServer(std::optional<server::CertificateFiles> certificate = {});
    void stopServer();

    /// Selects a language by its code and rebuilds the menu, as the language popup does.
    void selectLanguage(const std::string& code);

    /// Lets time pass in frames, after the services have answered what they were asked so far.
    void advance(double seconds);
    /// Taps the text of a key in the current language.
    void tapKey(std::string_view key);
    bool seesKey(std::string_view key) const;
    template <class T>
    bool shows() const {
        return driver->find<T>() != nullptr;
    }

    // Steps after which the screen has come to rest.
    void settle();
    void tapFrame(std::string_view frameName);
    void tapText(std::string_view text);
    /// Taps the text of a key.
    void choose(std::string_view key);
    void goBack();

    /// Has every request for a full-screen advertisement show one.
    static void makeAdvertisementsDue();

    /// Whether the effect "sound/<name>.wav" was played since the last clearSounds().
    bool heard(const std::string& name);
    void clearSounds();
    bool isMusicPlaying() const { return _musicPlaying; }

    std::optional<services::LocalServices> services;
    std::optional<Driver> driver;

private:
    std::optional<AppEntry> _game;
    engine::Size _window = kDefaultWindow;
    std::vector<std::string> _sounds;
    bool _musicPlaying = false;
    TempFolder _serverData;
    std::unique_ptr<server::Server> _server;
};
