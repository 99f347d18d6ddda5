/*
 * Plays the opponent's side of a game over a room server link. The link's callbacks drive it:
 * being matched makes it send its record, and incoming text goes to hear(), which keeps the list
 * of moves in step with the other side. moveIfItsTurn() adds a stone to the same list and sends
 * it. _movedLast, shared by the two, stops the peer from playing twice in a row.
 */
#include "robustness/support/RoomPeer.h"

#include "_common/AppSettings.h"
#include "_common/text/StrUtil.h"
#include "board_ai/board/kivoBoard.h"
#include "game/data/userGameData.h"
#include "game/scene/gameScene.h"
#include "online/match/gameCenterMpSvr.h"

using KIVO::POS;

RoomPeer::RoomPeer(unsigned key, Dice& dice)
    : _dice(dice), _link(customMpSvr::create(AppSettings::get().MP_SERVER_URL())) {
    // The callbacks are in place before connect(), so no event of the connection can find them
    // unset. They capture this, so the peer must stay at its address while the link can call them.
    _link->_fnMatching = [this] { introduceItself(); };
    _link->_fnConnClosed = [this] { _closed = true; };
    _link->_fnRcvMsg = [this](const std::string&, const std::string& text) { hear(text); };
    _link->connect(std::to_string(key));
}

bool RoomPeer::isAlone() const {
    return _closed || (_matched && _link->_structure.userList.size() < 2);
}

void RoomPeer::introduceItself() {
    _matched = true;
    userGameData record;
    record.country = "kr";
    record.wins = static_cast<unsigned>(_dice.below(20));
    // The factor is 0 or 1, so black wins are either none or all of the wins and cannot exceed
    // them.
    record.blackWins = record.wins * static_cast<unsigned>(_dice.below(2));
    send({PACKET_MY_INFO, record.makeJsonStr(true)});
}

void RoomPeer::send(const GameMessage& message) {
    _link->sendRoomMsg("", "", "", "", message.toText());
}

void RoomPeer::hear(const std::string& text) {
    const GameMessage message = GameMessage::fromText(text).value_or(GameMessage());
    int number = 0;
    POS pos;
    if (message.type == PACKET_PUT_STONE &&
        gameCenterMpSvr::parseDolPutPacket(message.payload, number, pos) && number >= 1 &&
        number <= std::ssize(_moves) + 1) {
        // A stone may replace known ones but not leave a gap. If both sides open, stone 1 arrives
        // while one move is held: the list shrinks to 0, the opponent's stone takes its place, and
        // the peer is next to move. With 4 moves held, stone 6 is ignored.
        _moves.resize(static_cast<std::size_t>(number - 1));
        _moves.push_back(pos);
        _movedLast = false;
    } else if (message.type == PACKET_REMATCH && hasSeenAStone()) {
        _moves.clear();
        _movedLast = false;
        send({PACKET_REMATCH});
    }
}

void RoomPeer::moveIfItsTurn() {
    if (!_matched || _movedLast || std::ssize(_moves) >= gameScene::DRAW_DOL_CNT) return;
    _moves.push_back(choosePoint());
    _movedLast = true;
    send({PACKET_PUT_STONE, StrUtil::format(R"({"no":%zu,"pos":%d})", _moves.size(), _moves.back().code())});
}

POS RoomPeer::choosePoint() {
    kivoBoard board;
    for (const POS move : _moves) board.putDol(move);
    POS pos;
    // The last move but one is the peer's own when turns alternate, so this tries the point beside
    // it. If that is off the board or not playable, random points are drawn until one is.
    if (_moves.size() >= 2) pos = {_moves.end()[-2].x + 1, _moves.end()[-2].y};
    while (pos.isInvalid() || !board.isPlayable(pos)) {
        pos = {_dice.below(KIVO::BOARD_SIZE), _dice.below(KIVO::BOARD_SIZE)};
    }
    return pos;
}
