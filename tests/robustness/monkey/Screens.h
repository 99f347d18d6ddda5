#pragma once

#include <map>
#include <string>
#include <vector>

class Driver;

/// Counts how often each screen, page, popup and overlay of the game has come into view.
class Screens {
public:
    Screens();

    void observe(const Driver& driver);

    int total() const { return static_cast<int>(_visits.size()); }
    std::vector<std::string> unseen() const;
    /// Each name with its count.
    std::string report() const;

private:
    struct Visits {
        int count = 0;
        bool inView = false;
    };

    std::map<std::string, Visits> _visits;
};
