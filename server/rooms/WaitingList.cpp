/*
 * Holds the waiting players in the order in which they came and takes them off in pairs.
 * RoomService asks for an opponent when a player arrives, and on each tick for a pair that has
 * waited long enough.
 */
#include "server/rooms/WaitingList.h"

#include <algorithm>
#include <cstdlib>

namespace server {
namespace {

constexpr int kFirstFriendKey = 100000;

}  // namespace

bool WaitingList::isFriendKey(int key) {
    return key >= kFirstFriendKey;
}

User* WaitingList::takeOpponentFor(int key) {
    User* opponent = nullptr;
    if (isFriendKey(key)) {
        const auto sameKey = std::ranges::find(_entries, key, &Entry::key);
        if (sameKey != _entries.end()) opponent = sameKey->user;
    } else if (const Entry* nearest = nearestRating(key, nullptr)) {
        // For 5000, with 2900 and 7500 waiting, the nearest is 2900; 2100 apart is more than 2000,
        // so the newcomer has to wait.
        if (std::abs(nearest->key - key) <= kCloseRatings) opponent = nearest->user;
    }
    if (opponent) remove(*opponent);
    return opponent;
}

std::optional<std::pair<User*, User*>> WaitingList::takeOverduePair(double now) {
    const auto oldest = std::ranges::find_if_not(_entries, isFriendKey, &Entry::key);
    // If the oldest rating is not overdue, no later one is. Beyond this point distance no longer
    // matters: 1000 and 9000 are paired if nobody is nearer.
    if (oldest == _entries.end() || now - oldest->since < kPatienceSeconds) return std::nullopt;
    const Entry* nearest = nearestRating(oldest->key, oldest->user);
    if (!nearest) return std::nullopt;

    // The users are copied out first, because removing an entry invalidates `oldest` and
    // `nearest`.
    const std::pair pair(oldest->user, nearest->user);
    remove(*pair.first);
    remove(*pair.second);
    return pair;
}

void WaitingList::add(User& user, int key, double now) {
    _entries.push_back({&user, key, now});
}

void WaitingList::remove(const User& user) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.user == &user; });
}

const WaitingList::Entry* WaitingList::nearestRating(int rating, const User* except) const {
    const Entry* nearest = nullptr;
    for (const Entry& entry : _entries) {
        if (entry.user == except || isFriendKey(entry.key)) continue;
        // The strict comparison keeps the earlier entry on a tie.
        if (!nearest || std::abs(entry.key - rating) < std::abs(nearest->key - rating)) nearest = &entry;
    }
    return nearest;
}

}  // namespace server
