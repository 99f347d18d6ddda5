#pragma once

#include <optional>
#include <string>

/// What the two players of an online game tell each other.
enum TPACKET_TYPE : int {
    PACKET_MY_INFO = 1,
    PACKET_PUT_STONE,
    PACKET_REMATCH,
    PACKET_TIME_OUT,  ///< The sender's time ran out.
    PACKET_GIVE_UP,
    PACKET_DRAW_REQUEST,
    PACKET_DRAW_ACCEPT,
    PACKET_DRAW_REJECT,
};

/// One such message, which the room server relays as the text "type|payload".
struct GameMessage {
    int type = 0;
    std::string payload = {};

    std::string toText() const;
    /// Nothing unless the text has exactly two fields.
    static std::optional<GameMessage> fromText(const std::string& text);
};
