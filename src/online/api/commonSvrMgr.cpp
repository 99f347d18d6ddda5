/*
 * Game server requests go through call, which posts the parameters, lets an optional function
 * apply the reply, and then reports to the caller. Replies change shared state: the player's id,
 * rating and rank in the game manager, and the watch and ranking lists held here. Since requests
 * can overlap, the list code trims or clears old rows again when a reply arrives, not just when
 * the request is sent.
 */
#include "online/api/commonSvrMgr.h"

#include <algorithm>
#include <optional>

#include "_common/AppSettings.h"
#include "_common/device/PlatformManager.h"
#include "_common/json/JsonRead.h"
#include "_common/text/NumberText.h"
#include "_common/text/PlayerName.h"
#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"
#include "engine/core/Scheduler.h"
#include "game/GameManager.h"
#include "game/data/RatingLimit.h"

namespace {

using Params = ApiClient::Params;

// Names and pictures are encoded here and again in the body: the server stores them encoded.
Params identityParams(const std::string& uuid, const PLAYER_INFO& player, const std::string& country) {
    // With false, a player who has neither a nickname nor a service name is sent with an empty
    // name, not as Noname.
    return {{"UUID", uuid},
            {"UID", player.id},
            {"UNM", URLencode(player.getRealUserName(false))},
            {"UIU", URLencode(player.getRealImgUrl())},
            {"CC", country}};
}

Params recordParams(const userGameData& record) {
    return {{"RT", INT2STR(record.rating)},
            {"W", INT2STR(record.wins)},
            {"L", INT2STR(record.losses)},
            {"D", INT2STR(record.draws)}};
}

/// Takes the player's rank from a reply, and its rating if that is the higher one.
int applyStanding(const JsonValue& reply) {
    // Replies without a dt object leave the standing as it was. Otherwise the rank is replaced,
    // but the rating can only rise: with 1500 here, a reported 1450 changes nothing.
    if (const JsonValue& standing = getJsonMember(reply, "dt"); standing.IsObject()) {
        userGameData& mine = gameManager().MyOnlineGameData;
        mine.rating = std::max(mine.rating, limitRating(getJsonInt32Value(standing, "r")));
        mine.setRank(getJsonInt32Value(standing, "o"));
    }
    return SVR_OK;
}

/// The server lists whatever rating a player's game has reported.
int ratingOf(const JsonValue& object, const char* name) {
    // Read as 64 bits, so that limitRating sees a huge number before it is narrowed to int.
    return static_cast<int>(limitRating(getJsonInt64Value(object, name, 0)));
}

/// Nothing for a room whose game has not begun.
std::optional<SONLINE_GAME> readOnlineGame(const JsonValue& object) {
    const int blackIdx = getJsonInt32Value(object, "bidx", -1);
    const StrUtil::Fields data = StrUtil::getTokens(getJsonStringValue(object, "data", "1|"), '|');
    // A missing bidx reads as -1 and is dropped here. The size check also has to come before
    // data[0] and data[1] are used: "3|abc" gives game number 3 with the moves abc.
    if (blackIdx < 0 || data.size() < 2) return std::nullopt;
    return SONLINE_GAME{
        .roomNo = getJsonInt32Value(object, "rno"),
        .user1Id = getJsonStringValue(object, "u1_ci"),
        .user1Rating = ratingOf(object, "u1_rt"),
        .user1Country = getJsonStringValue(object, "u1_cc"),
        .user1Name = cutName(URLdecode(getJsonStringValue(object, "u1_nm"))),
        .user2Id = getJsonStringValue(object, "u2_ci"),
        .user2Rating = ratingOf(object, "u2_rt"),
        .user2Country = getJsonStringValue(object, "u2_cc"),
        .user2Name = cutName(URLdecode(getJsonStringValue(object, "u2_nm"))),
        .blackIdx = std::min(blackIdx, 1),
        .gameNo = StrUtil::toInt(data[0]),
        .moves = data[1],
    };
}

// The rank keeps its default of 1 here, because it depends on the preceding row; applyRankPage
// fills it in.
SRANK_USER readRankUser(const JsonValue& object) {
    return {
        .name = cutName(URLdecode(getJsonStringValue(object, "nm"))),
        .imgUrl = getJsonStringValue(object, "url"),
        .country = getJsonStringValue(object, "cc"),
        .rating = ratingOf(object, "rt"),
        .wins = getJsonInt32Value(object, "w"),
        .losses = getJsonInt32Value(object, "l"),
        .draws = getJsonInt32Value(object, "d"),
    };
}

}  // namespace

// A reply succeeds only if it holds an err_cd of 0; without that field the code is -1. The apply
// function runs before the error is acted on, so it must cope with a reply that lacks its data,
// and its answer is used only on success.
void commonSvrMgr::call(const char* endpoint, const Params& params, Callback callback, Apply apply) {
    const auto report = [this, callback = std::move(callback)](bool ok, long code) {
        if (!callback) return;
        // Posting means that even the failure sendAPI reports at once, when there is no network,
        // takes the same route to the callback as a late reply.
        engine::runOnMainThread(_lifetime.guard([=] { callback(ok, static_cast<ServerErrorCode>(code)); }));
    };
    sendAPI(
        AppSettings::get().GAME_API_URL() + '/' + endpoint + '/', params,
        [report, apply = std::move(apply)](const JsonValue& reply) {
            const int error = getJsonInt32Value(reply, "err_cd", -1);
            const int answer = apply ? apply(reply) : SVR_OK;
            report(error == SVR_OK, error == SVR_OK ? answer : error);
        },
        [report](long code) { report(false, code); });
}

void commonSvrMgr::sendFirstInfo(const std::string& installId, const std::string& country,
                                 Callback callback) {
    call(
        "first",
        {{"OS", PlatformManager::getInstance()->getDeviceOSNameCode()}, {"UUID", installId}, {"CC", country}},
        std::move(callback));
}

void commonSvrMgr::sendUserInfo(bool resetScore, const std::string& uuid, const PLAYER_INFO& player,
                                const std::string& country, Callback callback) {
    Params params = identityParams(uuid, player, country);
    params["RS"] = resetScore ? "T" : "F";
    call("user", params, std::move(callback), [](const JsonValue& reply) {
        // The server may know this account under an earlier id. Taking it over makes later
        // requests that pass gameManager().UUID speak for that player.
        const std::string knownAs = getJsonStringValue(getJsonMember(reply, "dt"), "uuid");
        if (!knownAs.empty()) gameManager().UUID = knownAs;
        return applyStanding(reply);
    });
}

void commonSvrMgr::getUserInfo(const std::string& uuid, const PLAYER_INFO& player, const std::string& country,
                               Callback callback) {
    Params params = identityParams(uuid, player, country);
    // A player without games sends no record at all, rather than a rating with zero wins, losses
    // and draws. The keys of the two maps do not overlap, so merge moves the whole record over.
    if (const userGameData& mine = gameManager().MyOnlineGameData; mine.getTotalCnt() > 0) {
        params.merge(recordParams(mine));
        params["OS"] = PlatformManager::getInstance()->getDeviceOSNameCode();
    }
    call("get_userinfo", params, std::move(callback), applyStanding);
}

// The new rank travels in the callback's code and is not stored in the game manager. A caller must
// look at ok first, since a rank of 5000 has the same value as SVR_ERR_BAD_JSON.
void commonSvrMgr::updateRating(const std::string& uuid, Callback callback) {
    Params params = recordParams(gameManager().MyOnlineGameData);
    params["UUID"] = uuid;
    call("updateRating", params, std::move(callback),
         [](const JsonValue& reply) { return getJsonInt32Value(getJsonMember(reply, "dt"), "o", -1); });
}

void commonSvrMgr::getOnlineGameList(Callback callback) {
    // Emptied at once, so the old games are gone while the request runs and stay gone if it fails.
    _vecOnlineGame.clear();
    call("watch_list", {}, std::move(callback), [this](const JsonValue& reply) {
        applyWatchList(reply);
        return SVR_OK;
    });
}

void commonSvrMgr::applyWatchList(const JsonValue& reply) {
    // Again, for the reply to an earlier request may have come in between.
    _vecOnlineGame.clear();
    for (const JsonValue& object : getJsonElements(reply, "online_list")) {
        if (auto game = readOnlineGame(object)) _vecOnlineGame.push_back(std::move(*game));
    }
}

void commonSvrMgr::getRankList(const std::string& uuid, int startNo, Callback callback) {
    // Stays false until the reply arrives, so no further page is announced while this one is on
    // its way. Only a request from row 0 drops the rows already fetched.
    _bMoreRank = false;
    if (startNo == 0) _vecRankUser.clear();
    call("rank_list", {{"UUID", uuid}, {"SNO", INT2STR(startNo)}}, std::move(callback),
         [this, startNo](const JsonValue& reply) {
             applyRankPage(reply, startNo);
             return SVR_OK;
         });
}

// Rows from startNo on are replaced by the page: with 40 rows here and a startNo of 20, the last
// 20 go before the new ones are added.
void commonSvrMgr::applyRankPage(const JsonValue& reply, int startNo) {
    gameManager().MyOnlineGameData.setRank(getJsonInt32Value(reply, "rk", -1));
    _bMoreRank = getJsonInt32Value(reply, "mr") > 0;
    // The reply to an earlier request may have come in between; its rows would be listed twice.
    if (std::ssize(_vecRankUser) > startNo) _vecRankUser.resize(std::max(startNo, 0));

    for (const JsonValue& object : getJsonElements(reply, "list")) {
        SRANK_USER user = readRankUser(object);
        const bool tied = !_vecRankUser.empty() && _vecRankUser.back().rating == user.rating;
        // Equal ratings share a rank and the next lower one skips ahead: 1800, 1700, 1700, 1600
        // get 1, 2, 2, 4. Comparing with the last stored row carries a tie across a page border,
        // and relies on the server sending rows in order of rating.
        user.rank = tied ? _vecRankUser.back().rank : static_cast<int>(_vecRankUser.size()) + 1;
        _vecRankUser.push_back(std::move(user));
    }
}

void commonSvrMgr::changeAvata(const std::string& uuid, const PLAYER_INFO& player) {
    call("changeAvata", {{"UUID", uuid}, {"UIU", URLencode(player.getRealImgUrl())}});
}

// Unlike identityParams, this sends Noname when the player has no name of either kind.
void commonSvrMgr::changeNickname(const std::string& uuid, const PLAYER_INFO& player) {
    call("changeName", {{"UUID", uuid}, {"UNM", URLencode(player.getRealUserName(true))}});
}

void commonSvrMgr::sendErrorGibo(const std::string& record) {
    call("board", {{"ver", gameManager()._strDataVersion}, {"gibo", record}});
}

void commonSvrMgr::sendTestCall() {
    call("hello-lambda", {{"key1", "value1"}, {"key2", "value2"}, {"key3", "value3"}, {"key4", "value4"}});
}

// The index is not reset when the list is refilled, hence the range check. The pointer refers to
// an element of _vecOnlineGame and must not be kept across a refresh.
SONLINE_GAME* commonSvrMgr::getSelectedGame() {
    const bool listed = _nSelectedGame >= 0 && _nSelectedGame < std::ssize(_vecOnlineGame);
    return listed ? &_vecOnlineGame[_nSelectedGame] : nullptr;
}
