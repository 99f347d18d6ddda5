// Entering and leaving a match, and the users who come and go during it.

#include "online/match/gameCenterMpSvr.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "_common/AppSettings.h"
#include "_common/text/NumberText.h"
#include "_common/text/PlayerName.h"
#include "_common/text/StrUtil.h"
#include "board_ai/board/GameRecord.h"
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

/// Of two players, the one for whom this is greater takes white.
auto claimToWhite(const userGameData& record) {
    return std::tuple(record.getBlackMoreForWhite(), record.getTotalCnt(), record.rating);
}

}  // namespace

void gameCenterMpSvr::QuickMatch(bool useRoomServer, unsigned key) {
    LeaveGame();
    _nSendRetry = MAX_INFO_SENDS;
    _bUseRoomSvr = useRoomServer;
    _nKey = key;
    _opInfo.clear();

    if (!useRoomServer) {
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
    LeaveGame();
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
    _bWatching = _bStarted = _bOpInfoReceived = false;
    _nReadyCnt = 0;
    _vecEarlyMessage.clear();
    _match.revoke();
}

bool gameCenterMpSvr::isOpponentWaiting() const {
    return _nReadyCnt > 0 && _pMpSvr && _pMpSvr->isOpen();
}

int gameCenterMpSvr::getSpectatorCount() const {
    const int userCount = _pMpSvr ? static_cast<int>(_pMpSvr->_structure.userList.size()) : 0;
    return std::max(userCount - PLAYER_COUNT, 0);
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
    if (++_nReadyCnt != PLAYER_COUNT) return;
    _bPlayWhite = decideWhite();
    engine::runOnMainThread(_match.guard([this] { startGame(); }));
}

void gameCenterMpSvr::startGame() {
    // A link that broke a moment ago had no scene to report to, and this one would wait for ever.
    if (_bUseRoomSvr && !_pMpSvr->isOpen()) return QuickMatch(true, _nKey);
    _bStarted = true;
    gameManager().startGame(TGAME_ONLINE);
    for (const GameMessage& message : std::exchange(_vecEarlyMessage, {})) {
        OnDataReceived(message.type, message.payload);
    }
}

// Both sides apply these rules to the same data, and so arrive at opposite colours.
bool gameCenterMpSvr::decideWhite() const {
    const auto mine = claimToWhite(gameManager().MyOnlineGameData);
    const auto theirs = claimToWhite(_opGameData);
    if (mine != theirs) return mine > theirs;

    // The other side knows my name only as far as it is kept.
    const std::string myName = cutName(myPlayerInfo().getRealUserName(true));
    const std::string theirName = _opInfo.getRealUserName(true);
    if (myName != theirName) return myName < theirName;
    return _pMpSvr ? !_pMpSvr->_structure.isMaster() : myPlayerInfo().id < _opInfo.id;
}

// The watch list is older than the room: catch up with the rematches and the moves made since.
void gameCenterMpSvr::syncWatchedGame() {
    const StrUtil::Fields fields = StrUtil::getTokens(_pMpSvr->_structure.roomData, '|');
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
        const std::vector<KIVO::POS> played = GameRecord::read(moves);
        for (std::size_t move = GameRecord::read(game->moves).size(); move < played.size(); ++move) {
            _strSenderId = static_cast<int>(move % 2) == game->blackIdx ? game->user1Id : game->user2Id;
            scene->putDolOnlineOp(static_cast<int>(move) + 1, played[move]);
        }
        game->moves = moves;
    }
    spectatorsChanged(getSpectatorCount());
}

bool gameCenterMpSvr::isPlayer(const std::string& userId) const {
    return isOpponent(userId) || isWatchedPlayer(userId);
}

bool gameCenterMpSvr::isOpponent(const std::string& userId) const {
    if (_bWatching || !_pMpSvr || userId.empty()) return false;
    if (_bOpInfoReceived) return userId == _opInfo.id;
    // The players were the first to arrive; whoever came later is a spectator.
    const auto& users = _pMpSvr->_structure.userList;
    const auto user = std::ranges::find(users, userId);
    return user != users.end() && user - users.begin() < PLAYER_COUNT;
}

void gameCenterMpSvr::opponentLeft() {
    // A room pairs its players once, so the search has to begin anew.
    if (!_bStarted) return QuickMatch(_bUseRoomSvr, _nKey);
    _opInfo.clear();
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
