#pragma once

#include <memory>
#include <utility>

namespace engine {

/// The one guard for callbacks that can outlive their receiver. The receiver holds a Lifetime and hands out
/// `guard(callback)`, which does nothing once the Lifetime has been destroyed or revoked.
///
/// A guarded callback may be copied and destroyed on any thread, but is called on the receiver's own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// A handle that expires with this Lifetime.
    std::weak_ptr<void> token() const {
        if (!_token) _token = std::make_shared<char>();
        return _token;
    }

    template <class Callback>
    auto guard(Callback callback) const {
        return [token = token(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!token.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Drops every callback guarded so far; later ones are not affected.
    void revoke() { _token.reset(); }

private:
    mutable std::shared_ptr<void> _token;
};

}  // namespace engine
