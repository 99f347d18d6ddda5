#pragma once

#include <string>
#include <string_view>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

/// Another player: the whole game, off screen, in a process of its own, since a process holds only one. It
/// answers the network at all times, but its clock moves only when it is told to do something.
///
/// Whatever goes wrong over there throws here, which ends the test.
class RemotePlayer {
public:
    struct Setup {
        std::string name;
        int apiPort = 0;
        int roomPort = 0;
        /// Holds the server's "cert.pem", and names the lobby of the game services.
        std::string serverFolder;
    };

    /// Starts the game, which opens on the online page.
    explicit RemotePlayer(const Setup& setup);
    /// Closes the game in good order, unless it was killed.
    ~RemotePlayer();

    /// Carries out a command of RemotePlayerHands.cpp, such as "put H8" or "tap BTN_TEXT_REMATCH", and
    /// answers its reply.
    std::string operator()(const std::string& command);
    /// Waits, with the player's clock standing, until a command gets this reply.
    void await(const std::string& command, std::string_view reply = "1");
    void kill() { _process.kill(); }

    // What the two ends agree on.

    /// Set in the player's process, where it makes the test below exist.
    static constexpr const char* kVariable = "KIVO_REMOTE_PLAYER";
    static constexpr const char* kSuite = "RemotePlayer";
    static constexpr int kLineDescriptor = 3;
    static constexpr std::string_view kFailure = "failed";

private:
    std::string _name;
    /// Takes the player's files, which a killed one cannot remove.
    TempFolder _folder;
    test::ChildProcess _process;
};

/// In a player's process, registers the test that obeys the commands.
bool registerRemotePlayerHands();
