#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

/// What the watch list tells about a player.
struct MatchPlayer {
    std::string id;
    std::string name;
    std::string country = "xx";
    int rating = 0;
};

/// The games of two paired players, followed by reading the messages that they exchange. Their
/// clients enforce the rules; a message that an honest client would not send changes nothing here.
class Match {
public:
    Match(std::string firstId, std::string secondId);

    /// Takes note of a game message, "kind|payload", from any user of the room.
    void read(std::string_view senderId, std::string_view message);

    /// 0 for the first player, 1 for the second, nothing for anyone else.
    std::optional<int> seatOf(std::string_view userId) const;
    const MatchPlayer& player(int seat) const { return _seats.at(seat).player; }

    /// The seat that plays black, or -1 until the first stone of the match has shown it.
    int blackSeat() const { return _blackSeat; }
    bool isRunning() const { return _blackSeat >= 0 && !_over; }

    /// "gameNo|moves", with two hexadecimal digits per move.
    std::string roomData() const;

private:
    struct Seat {
        MatchPlayer player;
        bool introduced = false;
        bool offersDraw = false;
        bool wantsRematch = false;
    };

    static void introduce(Seat& seat, std::string_view payload);
    void play(int seat, std::string_view payload);
    bool isTurnOf(int seat) const;
    bool lastMoveMadeFive() const;
    void startNextGame();

    std::array<Seat, 2> _seats;
    std::vector<int> _moves;  ///< Points as column * 16 + row.
    int _gameNo = 1;
    int _blackSeat = -1;
    bool _over = false;
};

}  // namespace server
