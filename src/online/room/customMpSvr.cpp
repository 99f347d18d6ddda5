/*
 * Turns the room protocol's reports into the few events of a match. The client is its own
 * delegate: frames update _structure and call the overrides here, which pass messages and errors
 * to the hooks and the movements of users to _pMatch. Since a hook may let go of the client,
 * match() is asked again before each use.
 */
#include "online/room/customMpSvr.h"

namespace {

constexpr int kPlayersPerGame = 2;

// The first form wins when both are given. With neither, out is untouched and false tells the
// bookkeeping to keep its old data.
bool takeEitherForm(const std::string& first, const std::string& second, std::string& out) {
    if (first.empty() && second.empty()) return false;
    out = first.empty() ? second : first;
    return true;
}

}  // namespace

customMpSvr::Handle customMpSvr::create(std::string url) {
    return Handle(new customMpSvr(std::move(url)));
}

customMpSvr::customMpSvr(std::string url) : zumbraMPSvr(std::move(url)) {
    _pDelegate = this;
}

void customMpSvr::connClosed() {
    if (_fnConnClosed) _fnConnClosed();
}

void customMpSvr::rcvErrorCode(int kind, const std::string&) {
    if (_fnRcvErrorCode) _fnRcvErrorCode(kind);
}

void customMpSvr::myRoomChanged(int room) {
    if (room > MP_LOBBY && hasCompany()) onMatching();
}

void customMpSvr::userRoomChanged(const std::string& userId, int, int toRoom) {
    if (toRoom > MP_LOBBY && hasCompany()) onMatching();
    // An opponent ends the match only by a move to no room, -1, whereas a watched player ends the
    // watching by any move reported here.
    if (toRoom < MP_LOBBY && match() && match()->isOpponent(userId)) {
        match()->opponentLeft();
        onClose();
    }
    if (match() && match()->isWatchedPlayer(userId)) {
        match()->watchedPlayerLeft();
        onClose();
    }
}

void customMpSvr::userRoomChangedFinish() {
    if (_structure.myRoomNo > MP_LOBBY && hasCompany()) onMatching();
    if (match() && hasCompany()) {
        // hasCompany keeps this from going negative: 2 users give 0 spectators, 5 give 3.
        match()->spectatorsChanged(static_cast<int>(_structure.userList.size()) - kPlayersPerGame);
    }
}

void customMpSvr::rcvMsg(const std::string& userId, const std::string&, const std::string& message) {
    if (_fnRcvMsg) _fnRcvMsg(userId, message);
}

bool customMpSvr::makeNewUserData(const std::string&, const std::string& formB, const std::string& formC,
                                  std::string& out) {
    return takeEitherForm(formB, formC, out);
}

bool customMpSvr::makeNewRoomData(const std::string&, const std::string& formE, const std::string& formF,
                                  std::string& out) {
    return takeEitherForm(formE, formF, out);
}

void customMpSvr::onMatching() {
    // The flag is set before the hook runs, so a call from within it does nothing.
    if (!std::exchange(_bMatched, true) && _fnMatching) _fnMatching();
}

bool customMpSvr::hasCompany() const {
    return _structure.userList.size() >= kPlayersPerGame;
}

customMpSvrMatch* customMpSvr::match() const {
    // A client that its owner has let go of has no delegate, and reports to nobody.
    return _pDelegate ? _pMatch : nullptr;
}
