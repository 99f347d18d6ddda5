/*
 * Starts a program with one end of a socket pair as its given streams and talks to it in lines
 * over the other end. `_id` is 0 when there is no process left to wait for, so the destructor can
 * call kill() in either case.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace test {
namespace {

constexpr int kPatienceMilliseconds = 120'000;

// The pointers lead into `texts`, which must stay alive and unchanged while they are used.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments, const std::vector<int>& streams,
                           std::vector<std::string> variables) {
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);

    int ends[2];
    // Close-on-exec keeps both original ends out of the program. Only the copies made by dup2 stay
    // open there.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("cannot make a socket");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : streams) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&_id, arguments[0].c_str(), &actions, nullptr,
                                  nullTerminated(arguments).data(), nullTerminated(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    // If this process kept the child's end open, readLine() would never see the end of the stream.
    close(ends[1]);
    _line = ends[0];
    if (error == 0) return;
    close(_line);
    throw std::runtime_error("cannot start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
    kill();
    close(_line);
}

int ChildProcess::wait() {
    int status = 0;
    // The id is cleared because the system may give it to another process once this one is reaped.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::kill() {
    if (_id == 0) return;
    ::kill(_id, SIGKILL);
    wait();
}

void ChildProcess::writeLine(int descriptor, const std::string& line) {
    const std::string bytes = line + '\n';
    // Without the flag, writing to a program that has ended would raise SIGPIPE and end the test.
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string ChildProcess::readLine(int descriptor) {
    std::string line;
    while (!line.ends_with('\n')) {
        pollfd watched{descriptor, POLLIN, 0};
        if (poll(&watched, 1, kPatienceMilliseconds) == 0)
            throw std::runtime_error("the other process is silent");
        char byte = 0;
        // Reading single bytes leaves what follows the line feed for the next call. At the end of
        // the stream, an unfinished line is returned as it is.
        if (read(descriptor, &byte, 1) != 1) break;
        line += byte;
    }
    return line;
}

}  // namespace test
