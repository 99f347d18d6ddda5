#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace server {

struct User;

/// The players who look for an opponent. Each has a key: a rating, or from 100000 up the number of
/// a friend room.
///
/// Friends meet on equal keys. A rating meets the nearest one waiting: at once when the two are
/// close, otherwise after a moment in which a closer one may turn up.
class WaitingList {
public:
    static constexpr int kCloseRatings = 2000;
    static constexpr double kPatienceSeconds = 2;

    static bool isFriendKey(int key);

    /// Takes the opponent for a newcomer off the list; null when the newcomer has to wait.
    User* takeOpponentFor(int key);

    /// Takes a rating that has waited long enough, and the one nearest to it, off the list.
    std::optional<std::pair<User*, User*>> takeOverduePair(double now);

    void add(User& user, int key, double now);
    void remove(const User& user);

private:
    struct Entry {
        User* user;
        int key;
        double since;
    };

    /// The rating nearest to `rating` other than that of `except`; the longest waiting among equals.
    const Entry* nearestRating(int rating, const User* except) const;

    std::vector<Entry> _entries;  ///< Oldest first.
};

}  // namespace server
