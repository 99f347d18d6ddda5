#pragma once

#include <string>

/// Made-up content for the lists.
namespace samples {

/// Stores games against the computer, of `moves` stones each, as if they had been played one after the other.
void addRecords(int count, int moves);

/// The server's reply with `count` players from row `first` on, named "Player <rank>".
std::string rankPage(int first, int count, bool more);

/// The server's reply with two running games: Ann (black) and Bob in room 1 after 37 moves, and Cem and
/// Dora (black) in room 2 after 4.
std::string watchList();

}  // namespace samples
