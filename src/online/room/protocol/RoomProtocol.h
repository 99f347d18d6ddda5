#pragma once

/// The member "a" of a frame. Frames are JSON objects whose member names are single letters.
enum TMP_PACKET_TYPE : int {
    // To the server.
    MP_CONNECT = 1,
    MP_MAKE_ROOM = 2,
    MP_CHANGE_ROOM = 3,
    // In both directions.
    MP_ROOM_STATUS = 4,
    MP_DIRECT_MSG = 5,
    MP_ROOM_MSG = 6,
    MP_SVR_STATUS = 99,
    // From the server. Each kind from the first to the last error reports a numeric code.
    MP_ERROR_FIRST = 7,
    MP_ERROR_LAST = 10,
    MP_USER_MOVED = 11,
    MP_ENTERED_ROOM = 12,
    MP_ERROR_TEXT = 13,
};

inline constexpr int MP_NO_ROOM = -1;
/// The room that carries the room list; games are played in the rooms above it.
inline constexpr int MP_LOBBY = 0;
/// The rooms above this one are private.
inline constexpr int MP_LAST_PUBLIC_ROOM = 10000;
