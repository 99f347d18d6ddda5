#pragma once

#include <array>
#include <optional>

#include "robustness/support/RoomPeer.h"

/// The other people at the server: an opponent for the monkey, a pair whose game can be watched, and rivals
/// in the ranking.
class Crowd {
public:
    explicit Crowd(Dice& dice) : _dice(dice) {}

    /// Has the opponent look for a quick match, unless it is looking or playing already.
    void summonOpponent();
    /// One thing is done by somebody, mostly what the rules allow.
    void act();
    void leave();

private:
    void actAsOpponent();
    void actAsWatchedPair();
    void actAsRival();
    void misbehave(std::optional<RoomPeer>& peer);

    Dice& _dice;
    std::optional<RoomPeer> _opponent;
    std::array<std::optional<RoomPeer>, 2> _pair;
};
