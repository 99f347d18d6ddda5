/*
 * Runs the real server inside the test process and talks to it over HTTPS and secure web sockets.
 * Changes to `options` count only from the next start(), and requests and room clients need a
 * running server, because they take its ports and certificate from it. Room tests pair two clients
 * and check what one of them, or a spectator, receives when another sends, misbehaves or goes
 * away. The data folder outlives the server object, so a second start() shows what was kept on
 * disk.
 */
#include <gmock/gmock.h>

#include "engine/net/HttpTransfer.h"
#include "server/Server.h"
#include "server/support/ClientFrames.h"
#include "server/support/RoomClient.h"
#include "support/TempFolder.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Optional;

const auto kSomeoneLeft = Optional(HasSubstr(R"("k":-1)"));

/// The whole server over TLS on loopback.
class Server : public testing::Test {
protected:
    using Client = std::unique_ptr<RoomClient>;

    // emplace() destroys a server that is still there before it builds the next, so a second call
    // is a restart on the same data folder.
    void start() { running.emplace(options); }

    engine::HttpResponse request(const std::string& endpoint, const std::string& body,
                                 engine::HttpMethod method = engine::HttpMethod::Post) {
        const std::string host = "https://localhost:" + std::to_string(running->apiPort());
        return engine::performTransfer({method, host + "/vendri/api/" + endpoint + "/", body},
                                       {.caFile = running->certificateFile()});
    }

    // Waiting for the "a":12 answer means the server has taken this client in before the next one
    // joins.
    Client join(const std::string& userData) {
        auto client = std::make_unique<RoomClient>(running->roomPort(), running->certificateFile());
        client->send(connectFrame(userData));
        EXPECT_THAT(client->receive(), Optional(HasSubstr(R"("a":12)")));
        return client;
    }

    // Only the host, which joined first, is sent "a":11. Reading it here leaves the next receive()
    // of either client to the test.
    std::pair<Client, Client> startMatch() {
        Client host = join("11000");
        Client guest = join("11000");
        EXPECT_THAT(host->receive(), Optional(HasSubstr(R"("a":11)")));
        return {std::move(host), std::move(guest)};
    }

    // Declared before `running`, so that it is destroyed after the server that keeps its data
    // there.
    TempFolder folder;
    server::ServerOptions options{.dataDir = folder.path("new"), .apiPort = 0, .roomPort = 0};
    std::optional<server::Server> running;
};

TEST_F(Server, AGameIsRelayedListedAndWatched) {
    start();
    auto [host, guest] = startMatch();
    // 0x77 travels as decimal 119 in the message, while the watch list shows the same point in
    // hexadecimal, as 1|77.
    host->send(gameFrame(stoneMessage(1, 0x77)));
    EXPECT_THAT(guest->receive(), Optional(HasSubstr("119")));
    EXPECT_THAT(request("watch_list", "").body, HasSubstr(R"("bidx":0,"data":"1|77")"));

    const Client spectator = join("|1|u1|u2");
    guest->send(gameFrame("5|"));
    EXPECT_THAT(spectator->receive(), Optional(HasSubstr(R"("p":"5|")")));
    guest.reset();
    EXPECT_THAT(spectator->receive(), kSomeoneLeft);

    // Destroying the server ends the connections that are still open, which receive() reports as
    // nothing.
    running.reset();
    EXPECT_EQ(spectator->receive(), std::nullopt);
}

TEST_F(Server, PlayersAndTheCertificateSurviveARestart) {
    start();
    request("updateRating", "UUID=ann&RT=12345&W=1&L=0&D=0");
    // The copy is what proves survival: the server's own file would also fit a certificate newly
    // made at the restart.
    const fs::path firstCertificate = folder.path("first.pem");
    fs::copy_file(running->certificateFile(), firstCertificate);
    EXPECT_EQ(running->certificateFile(), options.dataDir / "cert.pem");
    EXPECT_EQ(fs::status(options.dataDir / "key.pem").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    start();
    EXPECT_THAT(request("rank_list", "SNO=0").body, HasSubstr("12345"));
    EXPECT_NO_THROW(RoomClient(running->roomPort(), firstCertificate));
}

TEST_F(Server, UsesAGivenCertificateOnlyWithItsKey) {
    options.certificate = server::ensureCertificate(folder.path("given"));
    start();
    EXPECT_NO_THROW(RoomClient(running->roomPort(), options.certificate->certificate));
    EXPECT_FALSE(fs::exists(options.dataDir / "cert.pem"));

    // A certificate with the key of another pair must stop the server from starting.
    options.certificate->key = server::ensureCertificate(folder.path("other")).key;
    EXPECT_THROW(start(), std::runtime_error);
}

TEST_F(Server, BadRequestsGetAnHttpError) {
    start();
    EXPECT_EQ(request("nothing", "").code, 404);
    EXPECT_EQ(request("watch_list", "", engine::HttpMethod::Get).code, 405);
    // "UUID=a&CC=" adds 10 bytes to a value that already fills the limit, so the body is 10 bytes
    // too long.
    EXPECT_EQ(request("first", "UUID=a&CC=" + std::string(options.connectionLimits.messageBytes, 'x')).code,
              413);
    EXPECT_EQ(request("first", "UUID=a").body, R"({"err_cd":0})");
}

TEST_F(Server, ABadFrameCostsOnlyItsOwnConnection) {
    start();
    // In turn: text that does not parse, a byte that UTF-8 never contains, a frame above the size
    // limit, and a good message sent as binary.
    const std::pair<std::string, RoomClient::Payload> frames[] = {
        {"not JSON", RoomClient::Payload::Text},
        {"{\"a\":6,\"g\":\"\xff\"}", RoomClient::Payload::Text},
        {gameFrame(std::string(options.connectionLimits.messageBytes, 'x')), RoomClient::Payload::Text},
        {gameFrame("5|"), RoomClient::Payload::Binary},
    };
    for (const auto& [frame, payload] : frames) {
        // Each frame needs a new pair, since the round before ended with one client cut off and
        // the other left alone.
        const auto [honest, hostile] = startMatch();
        hostile->send(frame, payload);
        EXPECT_EQ(hostile->receive(), std::nullopt);
        EXPECT_THAT(honest->receive(), kSomeoneLeft);
    }
}

TEST_F(Server, AReaderThatNeverReadsIsCutOff) {
    // Neither the rate limit nor the silence limit may end a connection here, so that only the
    // unread data can.
    options.roomLimits.bytesPerSecond = SIZE_MAX;
    options.connectionLimits.silence = std::chrono::hours(1);
    start();
    const auto [talker, deaf] = startMatch();
    const std::string frame = gameFrame(std::string(16000, 'x'));

    // The kernel's buffers fill first. Asking for the status tells when the server has caught up.
    std::optional<std::string> answer;
    // At 16000 characters a frame, 4000 rounds offer the deaf client about 64 MB. The loop ends
    // early once the talker hears that it has gone.
    for (int count = 0; count < 4000 && !testing::Value(answer, kSomeoneLeft); ++count) {
        talker->send(frame);
        talker->send(R"({"a":99})");
        answer = talker->receive();
    }
    EXPECT_THAT(answer, kSomeoneLeft);
}

TEST_F(Server, ALinkThatAnswersNoPingIsReportedGone) {
    // Short enough to wait out within the 60 seconds that receive() allows.
    options.connectionLimits.silence = std::chrono::seconds(3);
    start();
    // Waiting for a frame, the host answers pings. It has been quiet for longer than the guest.
    const auto [host, guest] = startMatch();
    EXPECT_THAT(host->receive(), kSomeoneLeft);
}

}  // namespace
}  // namespace test
