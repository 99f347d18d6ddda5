#pragma once

#include <chrono>
#include <string>

namespace services {

class Analytics {
public:
    /// Nothing is collected until this is switched on.
    virtual void setCollecting(bool on) = 0;
    /// A report that follows a longer silence begins a new session.
    virtual void setSessionTimeout(std::chrono::milliseconds timeout) = 0;
    virtual void reportScreen(const std::string& name, const std::string& screenClass) = 0;

protected:
    ~Analytics() = default;
};

}  // namespace services
