/*
 * Runs this same test program a second time as another player and talks to it in lines over one
 * descriptor. The constructor sends four lines of setup, then each command is answered by one
 * line, and an empty line asks the player to leave.
 */
#include "support/game/RemotePlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Runs while statics are initialised, so the test exists before gtest looks for tests to run.
// Without the variable it registers nothing.
[[maybe_unused]] const bool kIsPlayerProcess = registerRemotePlayerHands();

}  // namespace

RemotePlayer::RemotePlayer(const Setup& setup)
    : _name(setup.name),
      _process(
          {std::filesystem::read_symlink("/proc/self/exe"), std::string("--gtest_filter=") + kSuite + ".*",
           "--gtest_brief=1", "--gtest_repeat=1", "--gtest_output="},
          {kLineDescriptor}, {std::string(kVariable) + "=1", "TMPDIR=" + _folder.path()}) {
    // sitDown reads these four lines in the same order.
    for (const std::string& line :
         {setup.name, std::to_string(setup.apiPort), std::to_string(setup.roomPort), setup.serverFolder}) {
        _process.writeLine(line);
    }
}

RemotePlayer::~RemotePlayer() {
    // After a kill, or while an exception unwinds, no reply can be counted on.
    if (_process.id() == 0 || std::uncaught_exceptions() > 0) return;
    _process.writeLine("");
    // An exception that left a destructor would end the whole program, so it is turned into a test
    // failure.
    EXPECT_NO_THROW({
        _process.readLine();
        EXPECT_EQ(_process.wait(), 0) << _name << " did not close in good order";
    });
}

std::string RemotePlayer::operator()(const std::string& command) {
    _process.writeLine(command);
    std::string reply = _process.readLine();
    // A real reply has at least its line break, so an empty one means that the other end has
    // closed.
    if (reply.empty()) throw std::runtime_error(_name + " died of: " + command);
    reply.pop_back();
    if (reply == kFailure) throw std::runtime_error(_name + " could not: " + command);
    return reply;
}

void RemotePlayer::await(const std::string& command, std::string_view reply) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    // The command is sent anew each round, and the time is looked at only after a wrong reply, so
    // there is at least one try.
    for (std::string last; (last = (*this)(command)) != reply; std::this_thread::sleep_for(2ms)) {
        if (std::chrono::steady_clock::now() < deadline) continue;
        throw std::runtime_error(_name + " still answers \"" + last + "\" to: " + command +
                                 "; the screen shows " + (*this)("texts"));
    }
}
