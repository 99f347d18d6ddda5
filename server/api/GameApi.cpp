/*
 * Answers the game's web requests: post() finds the endpoint by its path, parses the body into a
 * Form and lets the handler write its members behind "err_cd". Handlers clean the fields first,
 * then change the store, then read back what the reply needs. A bad field or a failing store is
 * thrown from wherever it occurs and becomes a result code in post(). The watch list reads the
 * room service's live map without a lock, so post() must not run while another thread changes the
 * rooms.
 */
#include "server/api/GameApi.h"

#include <map>

#include "_common/json/JsonWrite.h"
#include "_common/text/UrlText.h"
#include "engine/core/Log.h"
#include "server/Input.h"
#include "server/api/Form.h"
#include "server/api/Store.h"

namespace server {
namespace {

// A limit in bytes where form.required() checks it and rejects longer text; where displayText()
// gets it, it counts characters and longer text is cut.
constexpr std::size_t kMaxIdBytes = 128;
constexpr std::size_t kMaxPictureCharacters = 1024;
constexpr std::size_t kMaxRecordBytes = 2048;

std::string uuidOf(const Form& form) {
    return form.required("UUID", kMaxIdBytes);
}

// The name and the picture arrive percent-encoded twice.
std::string nameOf(const Form& form) {
    // The form has undone one layer and this undoes the other: "%2541" is "%41" in the form and
    // "A" here.
    return playerName(URLdecode(form.text("UNM")));
}

std::string pictureOf(const Form& form) {
    return displayText(URLdecode(form.text("UIU")), kMaxPictureCharacters);
}

// Sets all four texts, so a field that the request lacks is overwritten in the store as well;
// without "CC" the country becomes "xx".
PlayerUpdate profileOf(const Form& form) {
    return {.platformId = displayText(form.text("UID"), kMaxIdBytes),
            .name = nameOf(form),
            .picture = pictureOf(form),
            .country = countryCode(form.text("CC"))};
}

// The order follows the members of Score: rating, wins, losses, draws. All four fields must be
// present, or count() throws BadField.
Score scoreOf(const Form& form) {
    return {form.count("RT"), form.count("W"), form.count("L"), form.count("D")};
}

// Writes flat members into the open object instead of a nested one; the prefix "u1" gives "u1_ci",
// "u1_rt" and so on.
void putMatchPlayer(JsonWriter& out, const std::string& prefix, const MatchPlayer& player) {
    putJson(out, prefix + "_ci", player.id);
    putJson(out, prefix + "_rt", player.rating);
    putJson(out, prefix + "_cc", player.country);
    // Unlike the ranking, the watch screen has no stand-in for an empty name.
    putJson(out, prefix + "_nm", player.name.empty() ? "Noname" : URLencode(player.name));
}

void putRankedPlayer(JsonWriter& out, const RankedPlayer& player) {
    const JsonObjectScope row(out);
    putJson(out, "nm", URLencode(player.name));
    putJson(out, "url", player.picture);
    putJson(out, "cc", player.country);
    putJson(out, "rt", player.score.rating);
    putJson(out, "w", player.score.wins);
    putJson(out, "l", player.score.losses);
    putJson(out, "d", player.score.draws);
}

// The status stays 200 for failures too; a client tells them apart by "err_cd". Without
// `writeMembers` that is the sole member.
ApiReply makeReply(
    ApiResult result, const JsonEmitter& writeMembers = [](JsonWriter&) {}) {
    return {.body = writeJsonObject([&](JsonWriter& out) {
                putJson(out, "err_cd", result);
                writeMembers(out);
            })};
}

}  // namespace

ApiReply GameApi::post(std::string_view path, std::string_view body) {
    using Endpoint = void (GameApi::*)(const Form&, JsonWriter&);
    // The keys view string literals, which outlive the map. The match is exact, so a path without
    // its final slash gets a 404.
    static const std::map<std::string_view, Endpoint> kEndpoints{
        {"/vendri/api/first/", &GameApi::first},
        {"/vendri/api/user/", &GameApi::user},
        {"/vendri/api/get_userinfo/", &GameApi::getUserInfo},
        {"/vendri/api/watch_list/", &GameApi::watchList},
        {"/vendri/api/rank_list/", &GameApi::rankList},
        {"/vendri/api/updateRating/", &GameApi::updateRating},
        {"/vendri/api/changeAvata/", &GameApi::changeAvatar},
        {"/vendri/api/changeName/", &GameApi::changeName},
        {"/vendri/api/board/", &GameApi::board},
        {"/api/zumbra/app_install/", &GameApi::appInstall},
    };
    const auto endpoint = kEndpoints.find(path);
    if (endpoint == kEndpoints.end()) return {HttpStatus::NotFound};

    try {
        // Success is written before the endpoint runs. If the endpoint throws, the half-written
        // object is abandoned and a catch block below builds a new one.
        return makeReply(ApiResult::Success,
                         [&](JsonWriter& out) { (this->*endpoint->second)(Form(body), out); });
    } catch (const BadField&) {
        return makeReply(ApiResult::BadField);
    } catch (const StoreError& error) {
        // The log gets the cause, the client just the code.
        engine::log(engine::LogLevel::Error, path, error.what());
        return makeReply(ApiResult::StoreFailed);
    }
}

void GameApi::first(const Form& form, JsonWriter&) {
    // Names the country alone; the other members stay unset, so a known player keeps name, picture
    // and score.
    _store.updatePlayer(uuidOf(form), {.country = countryCode(form.text("CC"))});
}

/// The reply has no "uuid", with which a client would adopt an earlier account: the platform id in the
/// request proves nothing, so anyone could ask for anyone's.
void GameApi::user(const Form& form, JsonWriter& out) {
    PlayerUpdate update = profileOf(form);
    // A score of zeros also takes the player out of the ranking, which lists those with at least
    // one game. Without the flag the stored score stays.
    if (form.text("RS") == "T") update.score = Score{};
    _store.updatePlayer(uuidOf(form), update);
    putStanding(out, uuidOf(form));
}

void GameApi::getUserInfo(const Form& form, JsonWriter& out) {
    PlayerUpdate update = profileOf(form);
    // "RT" decides whether a score is stored, and then "W", "L" and "D" must come with it;
    // otherwise BadField is thrown before the store is touched.
    if (form.has("RT")) update.score = scoreOf(form);
    _store.updatePlayer(uuidOf(form), update);
    // Read after the update, so the reply shows the rating and rank that the new score gives.
    putStanding(out, uuidOf(form));
}

void GameApi::watchList(const Form&, JsonWriter& out) {
    const JsonArrayScope list(out, "online_list");
    for (const auto& [number, room] : _rooms) {
        // A room may have no match at all, so that is tested before the match is asked.
        if (!room.match || !room.match->isRunning()) continue;
        const JsonObjectScope game(out);
        putJson(out, "rno", number);
        putMatchPlayer(out, "u1", room.match->player(0));
        putMatchPlayer(out, "u2", room.match->player(1));
        putJson(out, "bidx", room.match->blackSeat());
        putJson(out, "data", room.data());
    }
}

// "SNO" is the number of rows to skip: 0 gives the first page, 50 the second.
void GameApi::rankList(const Form& form, JsonWriter& out) {
    // One row beyond the page tells whether there are more.
    auto players = _store.ranking(form.count("SNO"), kRankingPageSize + 1);
    // 51 rows mean another page follows, and the extra row is dropped; 50 or fewer mean this is
    // the last one.
    const bool more = players.size() > kRankingPageSize;
    if (more) players.pop_back();

    // The UUID is optional here. Without it no player matches, and the rank is 0.
    putJson(out, "rk", _store.standing(form.text("UUID")).rank);
    putJsonFlag(out, "mr", more);
    // Opened after "rk" and "mr" are written, because what follows goes into the array until the
    // scope ends.
    const JsonArrayScope list(out, "list");
    for (const RankedPlayer& player : players) putRankedPlayer(out, player);
}

void GameApi::updateRating(const Form& form, JsonWriter& out) {
    _store.updatePlayer(uuidOf(form), {.score = scoreOf(form)});
    putStanding(out, uuidOf(form));
}

void GameApi::changeAvatar(const Form& form, JsonWriter&) {
    _store.updatePlayer(uuidOf(form), {.picture = pictureOf(form)});
}

void GameApi::changeName(const Form& form, JsonWriter&) {
    _store.updatePlayer(uuidOf(form), {.name = nameOf(form)});
}

void GameApi::board(const Form& form, JsonWriter&) {
    // The record is mandatory and rejected when too long, whereas the version is cleaned and cut
    // and may be empty.
    _store.addBoardReport(displayText(form.text("ver"), kMaxIdBytes), form.required("gibo", kMaxRecordBytes));
}

void GameApi::appInstall(const Form& form, JsonWriter&) {
    _store.addInstall(form.required("AN", kMaxIdBytes), form.required("OS", kMaxIdBytes),
                      form.required("AID", kMaxIdBytes));
}

void GameApi::putStanding(JsonWriter& out, const std::string& uuid) const {
    const Standing standing = _store.standing(uuid);
    const JsonObjectScope data(out, "dt");
    putJson(out, "r", standing.rating);
    putJson(out, "o", standing.rank);
}

}  // namespace server
