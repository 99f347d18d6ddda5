#pragma once

#include <string>
#include <string_view>

#include "_common/json/JsonFwd.h"
#include "server/rooms/Room.h"

namespace server {

class Form;
class Store;

enum class HttpStatus { Ok = 200, NotFound = 404, MethodNotAllowed = 405, TooLarge = 413 };

struct ApiReply {
    HttpStatus status = HttpStatus::Ok;
    std::string body;
};

/// The values of "err_cd", which every reply of an endpoint has.
enum class ApiResult { Success = 0, BadField = 1, StoreFailed = 2 };

/// The web API: form fields in, a JSON object out. It knows no sockets.
///
/// There is no login. A player's UUID is the only credential, so no reply holds another player's, and
/// a rating is taken as reported.
class GameApi {
public:
    static constexpr int kRankingPageSize = 50;

    /// `rooms` is where the watch list comes from.
    GameApi(Store& store, const Rooms& rooms) : _store(store), _rooms(rooms) {}

    ApiReply post(std::string_view path, std::string_view body);

private:
    void first(const Form& form, JsonWriter& out);
    void user(const Form& form, JsonWriter& out);
    void getUserInfo(const Form& form, JsonWriter& out);
    void watchList(const Form& form, JsonWriter& out);
    void rankList(const Form& form, JsonWriter& out);
    void updateRating(const Form& form, JsonWriter& out);
    void changeAvatar(const Form& form, JsonWriter& out);
    void changeName(const Form& form, JsonWriter& out);
    void board(const Form& form, JsonWriter& out);
    void appInstall(const Form& form, JsonWriter& out);

    void putStanding(JsonWriter& out, const std::string& uuid) const;

    Store& _store;
    const Rooms& _rooms;
};

}  // namespace server
