#include "server/support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace test {

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), KIVO_SERVER_PROGRAM);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    _output.reset(fdopen(ends[0], "r"));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawn(&_id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
    _firstLine = readLine();
}

ServerProcess::~ServerProcess() {
    if (_id == 0) return;
    kill(_id, SIGKILL);
    wait();
}

int ServerProcess::roomPort() const {
    const std::string label = "room port ";
    const auto position = _firstLine.find(label);
    if (position == std::string::npos) throw std::runtime_error(_firstLine);
    return std::stoi(_firstLine.substr(position + label.size()));
}

std::string ServerProcess::readLine() {
    char line[4096];
    return std::fgets(line, sizeof line, _output.get()) ? line : "";
}

int ServerProcess::wait() {
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test
