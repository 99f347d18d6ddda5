/*
 * Plays the other people by means of room peers and one HTTP post, with dice deciding who acts and
 * how properly. Each act() goes to one party: the opponent joins in only after summonOpponent()
 * has created it and it has been matched, while the watched pair is created on demand. A peer
 * lasts as long as its optional is filled, so mischief and leave() drop it by a reset.
 */
#include "robustness/monkey/Crowd.h"

#include "_common/AppSettings.h"
#include "_common/text/StrUtil.h"
#include "engine/net/HttpClient.h"
#include "game/GameManager.h"

namespace {

/// That of a friend room whose number the keypad does not accept.
constexpr unsigned kWatchedRoomKey = 105000;
constexpr int kRivalCount = 4;
constexpr int kLowRating = 1000;
constexpr int kHighRating = 30000;

constexpr std::array kCommands{PACKET_REMATCH,     PACKET_REMATCH,      PACKET_TIME_OUT,
                               PACKET_GIVE_UP,     PACKET_DRAW_REQUEST, PACKET_DRAW_REQUEST,
                               PACKET_DRAW_ACCEPT, PACKET_DRAW_REJECT};
constexpr std::array kNonsense{"{}", "[", R"({"no":1,"pos":119})", R"({"no":2,"pos":255})",
                               R"({"no":-1,"pos":-1})"};

}  // namespace

void Crowd::summonOpponent() {
    if (!_opponent || _opponent->isAlone()) _opponent.emplace(gameManager().MyOnlineGameData.rating, _dice);
}

void Crowd::act() {
    // One call in 30 goes to a rival and a third of the rest to the pair, which leaves the
    // opponent 29/30 * 2/3, about 64 percent.
    if (_dice.oneIn(30)) {
        actAsRival();
    } else if (_dice.oneIn(3)) {
        actAsWatchedPair();
    } else {
        actAsOpponent();
    }
}

void Crowd::leave() {
    _opponent.reset();
    for (auto& player : _pair) player.reset();
}

void Crowd::actAsOpponent() {
    if (!_opponent || !_opponent->isMatched()) return;
    _dice.oneIn(4) ? misbehave(_opponent) : _opponent->moveIfItsTurn();
}

void Crowd::actAsWatchedPair() {
    auto& [first, second] = _pair;
    if (!first || !second || first->isAlone() || second->isAlone()) {
        // Both are replaced even if just one has gone, so that they start together under the same
        // key.
        for (auto& player : _pair) player.emplace(kWatchedRoomKey, _dice);
    } else if (_dice.oneIn(10)) {
        misbehave(_dice.pick(_pair));
    } else {
        first->moveIfItsTurn();
        // The second player holds back until a stone has reached it, which leaves the opening move
        // to the first.
        if (second->hasSeenAStone()) second->moveIfItsTurn();
    }
}

void Crowd::misbehave(std::optional<RoomPeer>& peer) {
    // One time in 6 the peer vanishes, 5 in 36 it sends nonsense, and 25 in 36 a well-formed
    // command at a moment that may not suit it.
    if (_dice.oneIn(6)) {
        peer.reset();
    } else if (_dice.oneIn(6)) {
        // The range runs one past PACKET_DRAW_REJECT.
        const int type = _dice.below(PACKET_DRAW_REJECT + 2);
        peer->send({type, _dice.pick(kNonsense)});
    } else {
        peer->send({_dice.pick(kCommands)});
    }
}

void Crowd::actAsRival() {
    const int rival = _dice.below(kRivalCount);
    // Rivals fall back while the monkey plays online, so that it has a climb in the ranking to be shown.
    const int rating =
        _opponent && _opponent->isMatched() && !_opponent->isAlone() ? kLowRating : kHighRating;
    engine::HttpClient::main().send({
        .method = engine::HttpMethod::Post,
        .url =
            "https://localhost:" + std::to_string(AppSettings::get().apiPort) + "/vendri/api/updateRating/",
        .body = StrUtil::format("UUID=rival%d&RT=%d&W=1&L=0&D=0", rival, rating),
    });
}
