#pragma once

#include <string>

/// A player's identity.
struct PLAYER_INFO {
    /// From the game services; for an online opponent, the sender id of the room server.
    std::string id;
    /// The game services' display name.
    std::string name;
    /// The nickname chosen in the game; empty when none.
    std::string customName;
    /// The address of the game services' picture.
    std::string imgUrl;
    /// The number of the avatar chosen in the game, as text; empty when none.
    std::string customImgUrl;

    void clear() { *this = {}; }

    std::string getRealUserName(bool orNoname) const {
        const std::string& shown = customName.empty() ? name : customName;
        return shown.empty() && orNoname ? "Noname" : shown;
    }

    const std::string& getRealImgUrl() const { return customImgUrl.empty() ? imgUrl : customImgUrl; }
};
