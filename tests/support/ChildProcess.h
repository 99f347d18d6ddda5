#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

/// A running program that is talked to in lines. It is killed when this object goes.
class ChildProcess {
public:
    /// Starts `arguments[0]` with the other end of the line on each descriptor of `streams`, and with
    /// `variables` ("NAME=value") ahead of this process's environment. Throws when it cannot.
    ChildProcess(std::vector<std::string> arguments, const std::vector<int>& streams,
                 std::vector<std::string> variables = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return _id; }

    void writeLine(const std::string& line) const { writeLine(_line, line); }
    std::string readLine() const { return readLine(_line); }
    /// Waits for the end and returns the exit code, or -1 when a signal killed the program.
    int wait();
    /// Ends the program as a crash would.
    void kill();

    /// For either end of the line. Adds the line feed.
    static void writeLine(int descriptor, const std::string& line);
    /// The next line with its line feed; empty once the other end has gone. Throws after a long silence.
    static std::string readLine(int descriptor);

private:
    pid_t _id = 0;
    int _line = -1;
};

}  // namespace test
