// Entering and leaving a match, and the users who come and go during it.

#include "online/match/gameCenterMpSvr.h"

#include <algorithm>
#include <tuple>

#include "_common/AppSettings.h"
#include "_common/text/NumberText.h"
#include "_common/text/StrUtil.h"
#include "engine/core/Scheduler.h"
#include "game/GameManager.h"
#include "game/overlays/matchingLayer.h"
#include "game/scene/gameScene.h"
#include "online/api/commonSvrMgr.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/services/GameCenterManager.h"

namespace {

constexpr unsigned kFirstFriendKey = 1000;
/// Lifts a friend room's key above every rating, by which the server tells the two apart.
constexpr unsigned kFriendKeyOffset = 100000;
constexpr int kPlayerCount = 2;

/// Of two players, the one for whom this is greater takes white.
auto claimToWhite(const userGameData& record) {
    return std::tuple(record.getBlackMoreForWhite(), record.getTotalCnt(), record.rating);
}

}  // namespace

void gameCenterMpSvr::QuickMatch(bool useRoomSvr, unsigned key) {
    LeaveGame();
    _nSendRetry = MAX_INFO_SENDS;
    _bUseRoomSvr = useRoomSvr;
    _nReadyCnt = 0;
    _bOpInfoReceived = false;
    _opInfo.clear();

    if (!useRoomSvr) {
        GameCenterManager::getInstance()->setRoomDelegate(this);
        GameCenterManager::getInstance()->QuickMatch(1, 1, key, 0);
        return;
    }
    openRoomClient();
    _pMpSvr->_fnMatching = [this] {
        OnJoined();
        sendMyInfo();
    };
    _pMpSvr->_fnConnClosed = [] {
        if (gameScene::_this) gameScene::_this->disconnected();
    };
    _pMpSvr->connect(
        INT2STR(key < kFirstFriendKey ? gameManager().MyOnlineGameData.rating : key + kFriendKeyOffset));
}

void gameCenterMpSvr::enterWatch(const std::string& userData) {
    _bUseRoomSvr = true;
    _bWatching = true;
    openRoomClient();
    _pMpSvr->_fnMatching = [this] { syncWatchedGame(); };
    _pMpSvr->_fnRcvErrorCode = [this](int) {
        watchedPlayerLeft();
        LeaveGame();
    };
    _pMpSvr->connect(userData);
}

void gameCenterMpSvr::openRoomClient() {
    _pMpSvr = customMpSvr::create(AppSettings::get().MP_SERVER_URL());
    _pMpSvr->_pMatch = this;
    _pMpSvr->_fnRcvMsg = [this](const std::string& senderId, const std::string& text) {
        zbParseRcvMsg(senderId, text);
    };
}

void gameCenterMpSvr::LeaveGame() {
    GameCenterManager::getInstance()->LeaveGame();
    GameCenterManager::getInstance()->setRoomDelegate(nullptr);
    _pMpSvr.reset();
    _bWatching = false;
    _match.revoke();
}

void gameCenterMpSvr::OnJoined() {
    if (matchingLayer::_this) matchingLayer::_this->OnJoined();
}

void gameCenterMpSvr::OnOtherPlayerChanged(bool joined, const PLAYER_INFO& player) {
    if (!joined) {
        opponentLeft();
    } else if (player.id != _opInfo.id) {
        _opInfo = player;
        sendMyInfo();
    } else if (gameScene::_this) {
        gameScene::_this->disconnected();
    }
}

void gameCenterMpSvr::OnReady() {
    if (++_nReadyCnt != kPlayerCount) return;
    _bPlayWhite = decideWhite();
    engine::runOnMainThread(_match.guard([] { gameManager().startGame(TGAME_ONLINE); }));
}

// Both sides apply these rules to the same data, and so arrive at opposite colours.
bool gameCenterMpSvr::decideWhite() const {
    const auto mine = claimToWhite(gameManager().MyOnlineGameData);
    const auto theirs = claimToWhite(_opGameData);
    if (mine != theirs) return mine > theirs;

    const std::string myName = myPlayerInfo().getRealUserName(true);
    const std::string theirName = _opInfo.getRealUserName(true);
    if (myName != theirName) return myName < theirName;
    return _pMpSvr ? !_pMpSvr->_structure.isMaster() : myPlayerInfo().id < _opInfo.id;
}

// The watch list is older than the room: catch up with the rematches and the moves made since.
void gameCenterMpSvr::syncWatchedGame() {
    const StrUtil::Fields fields = StrUtil::getTokens(_pMpSvr->_structure.roomData, '|');
    const int userCount = static_cast<int>(_pMpSvr->_structure.userList.size());
    SONLINE_GAME* const game = commonSvrMgr::getInstance()->getSelectedGame();
    gameScene* const scene = gameScene::_this;
    if (fields.size() < 2 || !game || !scene) return;
    const int gameNo = StrUtil::toInt(fields[0]);
    const std::string& moves = fields[1];

    if (gameNo > game->gameNo) {
        // The colours change sides with every game.
        game->blackIdx ^= (gameNo ^ game->gameNo) & 1;
        game->gameNo = gameNo;
        game->moves = moves;
        scene->clearAndRemakePanel();
        game->moves.clear();
    }
    if (game->moves.size() < moves.size()) {
        for (std::size_t move = game->moves.size() / 2; move < moves.size() / 2; ++move) {
            const int code = KIVO::POS::hex2dec(moves.substr(2 * move, 2));
            scene->putDolOnlineOp(static_cast<int>(move) + 1, KIVO::POS::fromCode(code));
        }
        game->moves = moves;
    }
    if (userCount > 1) spectatorsChanged(userCount - kPlayerCount);
}

bool gameCenterMpSvr::isPlayer(const std::string& userId) const {
    if (_bWatching) return isWatchedPlayer(userId);
    if (!_pMpSvr || userId.empty()) return false;
    if (_bOpInfoReceived) return isOpponent(userId);
    // The players were the first to arrive; whoever came later is a spectator.
    const auto& users = _pMpSvr->_structure.userList;
    const auto user = std::ranges::find(users, userId);
    return user != users.end() && user - users.begin() < kPlayerCount;
}

bool gameCenterMpSvr::isOpponent(const std::string& userId) const {
    return !_bWatching && userId == _opInfo.id;
}

void gameCenterMpSvr::opponentLeft() {
    _opInfo.clear();
    // A game that was about to start has nobody to be played against.
    _match.revoke();
    if (gameScene::_this) gameScene::_this->opPlayerExit();
}

bool gameCenterMpSvr::isWatchedPlayer(const std::string& userId) const {
    const SONLINE_GAME* const game = _bWatching ? commonSvrMgr::getInstance()->getSelectedGame() : nullptr;
    return game && (userId == game->user1Id || userId == game->user2Id);
}

void gameCenterMpSvr::watchedPlayerLeft() {
    if (gameScene::_this) gameScene::_this->exitActiveUser();
}

void gameCenterMpSvr::spectatorsChanged(int count) {
    if (gameScene::_this) gameScene::_this->showSpectator(count);
}
