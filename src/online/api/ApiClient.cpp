/*
 * Requests are posted as forms, and the outcome is sorted into success or failure. sendAPI builds
 * the body with makeParamsData and passes a delivered reply to handleReply, which picks the
 * function to call. sendCallback is a separate last step that hands a result to the caller, with
 * an alert before it if one is wanted.
 */
#include "online/api/ApiClient.h"

#include "_common/device/PlatformManager.h"
#include "_common/json/JsonRead.h"
#include "_common/localization/LocalizeManager.h"
#include "_common/text/StrUtil.h"
#include "_common/text/UrlText.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/SystemMessage.h"

// Names are written as they are, so they must need no escaping. The map sorts them: b=2 and a=1
// give a=1&b=2.
std::string ApiClient::makeParamsData(const Params& params) {
    std::string body;
    for (const auto& [name, value] : params) {
        if (!body.empty()) body += '&';
        body += name + '=' + URLencode(value);
    }
    return body;
}

void ApiClient::sendAPI(const std::string& url, const Params& params, OnSuccess success, OnFailure failure) {
    // Empty functions are replaced first, so that the code below can call either without a check.
    if (!success) success = [](const JsonValue&) {};
    if (!failure) failure = [](long) {};
    if (!PlatformManager::getInstance()->isNetworkAvailable()) return failure(SVR_ERR_NO_NETWORK);

    engine::HttpClient::main().send({
        .method = engine::HttpMethod::Post,
        .url = url,
        .body = makeParamsData(params),
        .callback = _lifetime.guard([success, failure](const engine::HttpResponse& response) {
            response.succeeded ? handleReply(response.body, success, failure) : failure(response.code);
        }),
    });
}

void ApiClient::handleReply(const std::string& body, const OnSuccess& success, const OnFailure& failure) {
    if (body.empty()) return failure(SVR_ERR_EMPTY_REPLY);
    JsonDocument reply;
    if (!parseJson(body, reply)) return failure(SVR_ERR_BAD_JSON);
    // A request that went through can still be refused by the server: RT of ERR with code 12 ends
    // as failure(12).
    if (getJsonStringValue(reply, "RT") == "ERR") return failure(getJsonInt32Value(reply, "code"));
    success(reply);
}

std::string ApiClient::getAlertMsg(ServerErrorCode code) const {
    return StrUtil::format(localized("alert_msg_svr_err_Unknown"), static_cast<int>(code));
}

void ApiClient::sendCallback(const Callback& callback, bool ok, ServerErrorCode code, bool showAlert) const {
    if (!callback) return;
    if (ok || !showAlert) return callback(ok, code);

    const PlatformManager* const platform = PlatformManager::getInstance();
    const std::string message = getAlertMsg(code);
    if (!platform->showAlert(message, [callback, code] { callback(false, code); })) {
        engine::showSystemMessage(platform->getAppDisplayName(), message);
    }
}
