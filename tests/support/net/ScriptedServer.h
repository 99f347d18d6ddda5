#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A real TLS server on a free loopback port that answers HTTPS requests as a test tells it to, and
/// accepts web sockets on any path. It works on a thread of its own, so wait for what it should see:
///
///     server.answer("/api/user/", {.body = R"({"err_cd":0})"});
///     ASSERT_TRUE(waitUntil([&] { return server.frames().size() == 1; }));
class ScriptedServer {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        /// Whole lines, such as "Location: /elsewhere".
        std::vector<std::string> headers = {};
        /// Sends only this many bytes of the body until `resume` is called.
        std::optional<std::size_t> pauseAfter = {};
    };

    /// Makes a certificate for loopback, or for `names` such as "DNS:other.example". While the server
    /// lives, that is the engine's trusted CA file; the newest server wins.
    explicit ScriptedServer(const std::string& names = {});
    ~ScriptedServer();

    int port() const;
    std::string url(const std::string& target = "/") const;
    std::string socketUrl() const;
    std::string caFile() const;
    /// The private key of the certificate, for another server that should be trusted as this one is.
    std::string keyFile() const;
    /// Makes this the game's API, room and store server in AppSettings.
    void useInAppSettings() const;

    /// Sets the reply to every request for the path, whatever its query. Other paths get 404.
    void answer(const std::string& path, Reply reply);
    /// Sends the rest of every paused reply.
    void resume();
    std::vector<Request> requests() const;

    /// Sends a text frame to every open web socket.
    void sendFrame(const std::string& text);
    /// Closes every web socket in good order, after the frames sent so far.
    void closeSockets();
    /// The frames received on all web sockets.
    std::vector<std::string> frames() const;
    int openSockets() const;

    /// Cuts every connection without a word, as a crash would. New ones are still accepted.
    void dropConnections();

private:
    class Implementation;
    std::unique_ptr<Implementation> _implementation;
};
