/*
 * Follows the games of two players from the messages they send each other. Every message enters
 * through read(), which finds the sender's seat and then sets a flag or hands the payload on. A
 * stone goes to play(), which checks turn, number and point before lastMoveMadeFive() looks for
 * the end of the game. The next game starts once both seats have asked for it, with the colours
 * swapped.
 */
#include "server/rooms/Match.h"

#include <algorithm>
#include <bitset>

#include "_common/json/JsonRead.h"
#include "_common/text/UrlText.h"
#include "server/Input.h"

namespace server {
namespace {

enum class GameMessage { Info = 1, Stone, Rematch, TimeOut, GiveUp, DrawOffer, DrawAccept, DrawDecline };

constexpr int kBoardSize = 15;
// One more than the rows of a column, which leaves row 15 as a gap: point 119 is column 7, row 7,
// while point 127 is column 7, row 15, and so off the board.
constexpr int kColumnStep = 16;
constexpr int kPointCodes = kBoardSize * kColumnStep;
constexpr int kWinningLength = 5;
constexpr std::size_t kStonesOfDrawnGame = 150;

bool isOnBoard(int point) {
    return point >= 0 && point < kPointCodes && point % kColumnStep < kBoardSize;
}

}  // namespace

Match::Match(std::string firstId, std::string secondId) {
    _seats[0].player.id = std::move(firstId);
    _seats[1].player.id = std::move(secondId);
}

void Match::read(std::string_view senderId, std::string_view message) {
    const auto seat = seatOf(senderId);
    const auto bar = message.find('|');
    // Without a bar, `bar` is npos; the count turns such a message away before the substr() calls
    // below use it.
    if (!seat || std::ranges::count(message, '|') != 1) return;

    Seat& sender = _seats[*seat];
    Seat& opponent = _seats[1 - *seat];
    const std::string_view payload = message.substr(bar + 1);
    switch (static_cast<GameMessage>(parseCount(message.substr(0, bar)).value_or(0))) {
        case GameMessage::Info: introduce(sender, payload); break;
        case GameMessage::Stone: play(*seat, payload); break;
        case GameMessage::Rematch:
            sender.wantsRematch = true;
            if (opponent.wantsRematch) startNextGame();
            break;
        case GameMessage::TimeOut:
        case GameMessage::GiveUp: _over = true; break;
        case GameMessage::DrawOffer: sender.offersDraw = true; break;
        case GameMessage::DrawAccept: _over = _over || opponent.offersDraw; break;
        case GameMessage::DrawDecline: opponent.offersDraw = false; break;
    }
}

std::optional<int> Match::seatOf(std::string_view userId) const {
    for (int seat : {0, 1}) {
        if (player(seat).id == userId) return seat;
    }
    return std::nullopt;
}

std::string Match::roomData() const {
    std::string data = std::to_string(_gameNo) + '|';
    for (int point : _moves) {
        data += to_hex(static_cast<char>(point / kColumnStep));
        data += to_hex(static_cast<char>(point % kColumnStep));
    }
    return data;
}

void Match::introduce(Seat& seat, std::string_view payload) {
    JsonDocument info;
    // The flag is set only after a payload has parsed, so a broken introduction can be followed by
    // a good one, but a good one is final.
    if (seat.introduced || !parseJson(payload, info)) return;

    const std::string customName = URLdecode(getJsonStringValue(info, "unc"));
    seat.player.name = playerName(customName.empty() ? getJsonStringValue(info, "uno") : customName);
    seat.player.country = countryCode(getJsonStringValue(info, "cc"));
    seat.player.rating = getJsonInt32Value(info, "rt", 0);
    seat.introduced = true;
}

void Match::play(int seat, std::string_view payload) {
    JsonDocument move;
    if (_over || !isTurnOf(seat) || !parseJson(payload, move)) return;

    const int point = getJsonInt32Value(move, "pos", -1);
    // The defaults fail the checks below: a missing number becomes 0 where at least 1 is expected,
    // and a missing point becomes -1, which is off the board.
    const bool isNext = getJsonInt32Value(move, "no", 0) == std::ssize(_moves) + 1;
    if (!isNext || !isOnBoard(point) || std::ranges::find(_moves, point) != _moves.end()) return;

    if (_moves.empty()) _blackSeat = seat;
    _moves.push_back(point);
    _over = lastMoveMadeFive() || _moves.size() == kStonesOfDrawnGame;
    // A request made while the game went on is one that the opponent's client has ignored.
    for (Seat& each : _seats) each.wantsRematch = false;
}

bool Match::isTurnOf(int seat) const {
    const bool blackToMove = _moves.size() % 2 == 0;
    return _blackSeat < 0 || (seat == _blackSeat) == blackToMove;
}

bool Match::lastMoveMadeFive() const {
    std::bitset<kPointCodes> stones;
    // Every second stone, counted back from the last, is of the same colour: after 9 stones these
    // are the indices 8, 6, 4, 2 and 0.
    for (auto index = std::ssize(_moves) - 1; index >= 0; index -= 2) stones.set(_moves[index]);

    // The unused sixteenth row keeps a line from wrapping into the next column.
    const auto runFromLastMove = [&](int step) {
        int length = 0;
        for (int point = _moves.back() + step; isOnBoard(point) && stones[point]; point += step) ++length;
        return length;
    };
    return std::ranges::any_of(std::array{1, kColumnStep - 1, kColumnStep, kColumnStep + 1}, [&](int step) {
        // Neither run counts the last stone itself, hence the 1: two stones on either side give 2
        // + 1 + 2 = 5. A longer row counts as well.
        return runFromLastMove(step) + 1 + runFromLastMove(-step) >= kWinningLength;
    });
}

void Match::startNextGame() {
    ++_gameNo;
    _moves.clear();
    _over = false;
    if (_blackSeat >= 0) _blackSeat = 1 - _blackSeat;
    for (Seat& seat : _seats) seat.offersDraw = seat.wantsRematch = false;
}

}  // namespace server
