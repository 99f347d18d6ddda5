#pragma once

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace test {

/// The kivo-server program, running. Its lines are those of its standard output and error.
class ServerProcess : public ChildProcess {
public:
    /// Returns when the program has written its first line, which says that it listens or why not.
    explicit ServerProcess(std::vector<std::string> arguments);

    const std::string& firstLine() const { return _firstLine; }
    /// As the first line reports them. They throw when it does not.
    int apiPort() const { return numberAfter("API port "); }
    int roomPort() const { return numberAfter("room port "); }

private:
    int numberAfter(const std::string& label) const;

    std::string _firstLine = readLine();
};

}  // namespace test
