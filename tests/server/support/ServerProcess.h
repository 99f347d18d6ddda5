#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// The kivo-server program, running. It is killed when this object goes.
class ServerProcess {
public:
    /// Returns when the program has written its first line, which says that it listens or why not.
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();

    pid_t id() const { return _id; }
    const std::string& firstLine() const { return _firstLine; }
    /// As the first line reports it. Throws when it does not.
    int roomPort() const;

    /// The next line of standard output or error; empty once the program has ended.
    std::string readLine();
    /// Waits for the end and returns the exit code, or -1 when a signal killed the program.
    int wait();

private:
    pid_t _id = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> _output{nullptr, std::fclose};
    std::string _firstLine;
};

}  // namespace test
