/*
 * Starts the server program and finds its port numbers in the first line it writes.
 */
#include "server/support/ServerProcess.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace test {
namespace {

std::vector<std::string> commandLine(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), KIVO_SERVER_PROGRAM);
    return arguments;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments)
    : ChildProcess(commandLine(std::move(arguments)), {STDOUT_FILENO, STDERR_FILENO}) {}

int ServerProcess::numberAfter(const std::string& label) const {
    const auto position = _firstLine.find(label);
    // The whole line becomes the error, so a failed start shows its own reason.
    if (position == std::string::npos) throw std::runtime_error(_firstLine);
    // stoi() stops after the digits, so other text may follow the number.
    return std::stoi(_firstLine.substr(position + label.size()));
}

}  // namespace test
