/*
 * Counts a player's results and turns the statistics into JSON text and back. addResult() moves
 * the recent games, the totals and the streak together. makeJsonStr() and parse() add rank, rating
 * and country around the counters that writeJsonData() and readJsonData() handle. Reading a
 * complete record can also change state outside it, namely the opponent's name and picture in
 * gameCenterMpSvr.
 */
#include "game/data/userGameData.h"

#include <array>
#include <climits>
#include <utility>

#include "_common/json/JsonRead.h"
#include "_common/json/JsonWrite.h"
#include "_common/text/PlayerName.h"
#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"
#include "game/data/RatingLimit.h"
#include "online/app/zumbraCommonSvrMgr.h"
#include "online/match/gameCenterMpSvr.h"

using namespace GAMERESULT;

namespace {

// These values are packed into `recent` and travel in the JSON, so they must keep their numbers.
// No game has to be 0, because places not yet filled read as 0.
enum RecentCode : unsigned { kNoGame, kLost, kWon, kDrawn };
constexpr int kCodeBits = 2;
constexpr unsigned kCodeMask = 3;
constexpr int kRecentGames = 10;

// Writing and reading share this table. Reading demands every name in it, so a new entry makes
// records written without it unreadable.
constexpr std::array<std::pair<const char*, unsigned userGameData::*>, 7> kCounters{{
    {"rc", &userGameData::recent},
    {"w", &userGameData::wins},
    {"l", &userGameData::losses},
    {"d", &userGameData::draws},
    {"wb", &userGameData::blackWins},
    {"lb", &userGameData::blackLosses},
    {"db", &userGameData::blackDraws},
}};

bool has(const JsonValue& object, const char* name) {
    return object.IsObject() && object.HasMember(name);
}

void takeOverOpponentIdentity(const JsonValue& object) {
    const std::string picture = getJsonStringValue(object, "iuc");
    const std::string name = getJsonStringValue(object, "unc");
    if (!picture.empty()) gameCenterMpSvr::getInstance()->_opInfo.customImgUrl = picture;
    // The name is cut after decoding, so the limit applies to the real characters and no escape is
    // split.
    if (!name.empty()) gameCenterMpSvr::getInstance()->_opInfo.customName = cutName(URLdecode(name));
}

}  // namespace

void GameResult::setInverse(bool inverse) {
    if (inverse) std::swap(wins, losses);
}

void GameResult::setRecentVal(unsigned recent) {
    *this = {};
    // Walks from the newest game to older ones and stops at the first empty place. For 6, binary
    // 0110, the low pair 10 is a win, the next pair 01 a loss, and the following 00 ends the
    // count.
    for (int game = 0; game < kRecentGames; ++game, recent >>= kCodeBits) {
        switch (recent & kCodeMask) {
            case kWon: ++wins; break;
            case kLost: ++losses; break;
            case kDrawn: ++draws; break;
            default: return;
        }
    }
}

// The counts cover the games before the new one. With `recent` at 2, a single win, a loss returns
// 2 << 2 | 1 = 9 while the object holds one win and no loss.
unsigned GameResult::changeRecentVal(unsigned recent, TRESULT result) {
    setRecentVal(recent);
    switch (result) {
        case TRESULT_WIN: return recent << kCodeBits | kWon;
        case TRESULT_LOSE: return recent << kCodeBits | kLost;
        case TRESULT_DRAW: return recent << kCodeBits | kDrawn;
        default: return recent;
    }
}

void userGameData::addResult(TRESULT result, bool asBlack) {
    recent = GameResult().changeRecentVal(recent, result);
    if (result == TRESULT_WIN) {
        ++wins;
        blackWins += asBlack;
        // A win after three losses clamps -3 to 0 and gives 1. The bound of INT_MAX - 1 keeps the
        // addition from overflowing; losses mirror this and stop at -INT_MAX.
        streak = std::clamp(streak, 0, INT_MAX - 1) + 1;
    } else if (result == TRESULT_LOSE) {
        ++losses;
        blackLosses += asBlack;
        streak = std::clamp(streak, 1 - INT_MAX, 0) - 1;
    } else if (result == TRESULT_DRAW) {
        // A draw leaves the streak as it was, and a cancelled game changes nothing at all.
        ++draws;
        blackDraws += asBlack;
    }
}

void userGameData::writeJsonData(JsonWriter& writer) const {
    for (const auto& [name, counter] : kCounters) putJson(writer, name, this->*counter);
    putJson(writer, "ct", streak);
}

bool userGameData::readJsonData(const JsonValue& object) {
    clear();
    const auto isPresent = [&](const auto& counter) { return has(object, counter.first); };
    // Every name is checked before any value is taken, so an incomplete record leaves the cleared
    // state and not a mixture, and does not touch the opponent's identity.
    if (!std::ranges::all_of(kCounters, isPresent) || !has(object, "ct")) return false;

    for (const auto& [name, counter] : kCounters) this->*counter = getJsonUint32Value(object, name);
    // Kept negatable: it is shown from either side.
    streak = std::max(getJsonInt32Value(object, "ct"), -INT_MAX);
    takeOverOpponentIdentity(object);
    return true;
}

std::string userGameData::makeJsonStr(bool withPlatformNames) const {
    const PLAYER_INFO& player = myPlayerInfo();
    const std::string json = writeJsonObject([&](JsonWriter& writer) {
        putJson(writer, "rk", rank);
        putJson(writer, "rt", rating);
        writeJsonData(writer);
        putJson(writer, "cc", country);
        putJson(writer, "iuc", player.customImgUrl);
        putJson(writer, "unc", URLencode(player.customName));
        // The platform's name and picture stand in only where the player has no custom one.
        if (withPlatformNames && player.customName.empty()) putJson(writer, "uno", player.name);
        if (withPlatformNames && player.customImgUrl.empty()) putJson(writer, "iuo", player.imgUrl);
    });
    // Inside a JSON string the escape means the same character, so the parser restores the "|" on
    // the other side.
    return StrUtil::ReplaceString(json, "|", "\\u007c");
}

bool userGameData::parse(const std::string& text) {
    clear();
    JsonDocument object;
    if (!parseJson(text, object) || !has(object, "rk") || !has(object, "rt") || !has(object, "cc"))
        return false;
    if (!readJsonData(object)) return false;
    // Rating and country must be read after readJsonData(), whose clear() resets them.
    rank = getJsonUint32Value(object, "rk");
    // The other player's game says what it likes.
    rating = limitRating(getJsonInt64Value(object, "rt", rating));
    country = getJsonStringValue(object, "cc", country);
    return true;
}
