#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The most characters of a player's name that are kept: as many as the game server keeps. Every place that
/// shows a name can hold that many, shrunk or cut at its own edge.
inline constexpr std::size_t kMostNameCharacters = 64;

/// A name from another player, the server or a stored record, cut to that many characters. What is shorter
/// is kept byte for byte.
std::string cutName(std::string_view name);
