#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "_common/threading/baseThread.h"
#include "engine/core/Object.h"
#include "engine/net/HttpTransfer.h"

/// Performs one GET or POST request on a thread of its own, and keeps itself alive until the request's
/// callback has run on the main thread. Only the status 200 is a success.
class HttpsClientThread : public engine::Object, public baseThread {
public:
    static HttpsClientThread* createAndSend(engine::HttpRequest request);

    /// Ignored while an earlier request is under way.
    void send(engine::HttpRequest request);

    bool isHttps() const { return _bHttps; }
    bool isDelivered() const { return _bDelivered; }

protected:
    /// On the main thread, before the transfer.
    virtual void prepare(engine::TransferOptions&) {}
    /// On the main thread, before the request's callback.
    virtual void finish(const engine::HttpResponse&) {}

private:
    void RunThread() override;
    void dispatchResponseCallbacks();

    engine::Ref<HttpsClientThread> _pSelf;
    engine::TransferOptions _options;
    engine::HttpResponse _response;
    bool _bHttps = false;
    bool _bDelivered = false;
};

/// Downloads a film into the document folder. A failed transfer, or a file that cannot be written,
/// fails the request and leaves no new file.
class HttpsFileClientThread : public HttpsClientThread {
public:
    /// `fileName` has neither folder nor extension.
    static HttpsFileClientThread* createAndSend(engine::HttpRequest request, std::string fileName);
    explicit HttpsFileClientThread(std::string fileName) : _strFileName(std::move(fileName)) {}

    std::string getFullFileName() const;

    /// Called on the main thread, ten times a second at most, when the percentage has changed.
    std::function<void(float percent)> _fnProgress;

private:
    void prepare(engine::TransferOptions& options) override;
    void finish(const engine::HttpResponse&) override;
    void dispatchProgressCallbacks();

    std::string _strFileName;
    std::atomic<float> _fProgress = 0;
    float _fLastProgress = -1;
};

/// Keeps the body for reading after the request's callback.
class HttpsStringClientThread : public HttpsClientThread {
public:
    static HttpsStringClientThread* createAndSend(engine::HttpRequest request);

    const std::string& getString() const { return _strBody; }

private:
    void finish(const engine::HttpResponse& response) override { _strBody = response.body; }

    std::string _strBody;
};
