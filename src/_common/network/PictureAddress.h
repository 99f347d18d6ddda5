#pragma once

#include <string_view>

/// Whether a player's picture may be fetched from the address: https, on the game server's host or on the
/// sign-in service's picture host, each on the default port or on the one that the settings name for it.
/// Other players name pictures, and a fetch tells the host my address.
bool isPictureAddress(std::string_view url);
