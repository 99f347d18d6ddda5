#pragma once

#include <functional>
#include <map>
#include <string>

#include "_common/json/JsonFwd.h"
#include "engine/core/Lifetime.h"

/// Why a request failed. Any other value is the HTTP status or the server's own code.
enum ServerErrorCode : int {
    SVR_OK = 0,
    SVR_ERR_BAD_JSON = 5000,
    SVR_ERR_EMPTY_REPLY = 6000,
    SVR_ERR_TIME_CHANGED = 7000,
    SVR_ERR_NO_NETWORK = 10000,
};

/// What the clients of the two web APIs share: a form is posted, and a JSON object comes back.
/// Callbacks run on the main thread, may be empty, and are dropped once the client is gone.
class ApiClient {
public:
    using Params = std::map<std::string, std::string>;
    using Callback = std::function<void(bool ok, ServerErrorCode code)>;
    using OnSuccess = std::function<void(const JsonValue& reply)>;
    using OnFailure = std::function<void(long code)>;

    /// The form's body, with every value percent-encoded.
    static std::string makeParamsData(const Params& params);

    /// Calls exactly one of the two functions; without network, the failure at once.
    void sendAPI(const std::string& url, const Params& params, OnSuccess success, OnFailure failure);
    /// Passes a reply's body to the function that it calls for.
    static void handleReply(const std::string& body, const OnSuccess& success, const OnFailure& failure);

    virtual std::string getAlertMsg(ServerErrorCode code) const;
    /// Calls back; with `showAlert`, a failure only after the player has read about it.
    void sendCallback(const Callback& callback, bool ok, ServerErrorCode code, bool showAlert) const;

protected:
    ~ApiClient() = default;

    engine::Lifetime _lifetime;
};
