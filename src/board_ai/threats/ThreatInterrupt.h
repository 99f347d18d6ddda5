#pragma once

#include <atomic>

/// How the threat searches learn that the work around them must stop. The computer player's search provides
/// the check when it begins; until then nothing stops them.
class ThreatInterrupt {
public:
    using Check = bool (*)();

    static void provide(Check check) { _fnCheck.store(check, std::memory_order_release); }
    /// Asked by every long loop, which ends when it answers true.
    static bool isBroken() {
        const Check check = _fnCheck.load(std::memory_order_acquire);
        return check && check();
    }

private:
    static inline std::atomic<Check> _fnCheck = nullptr;
};
