/*
 * Checks the server's command line, first by calling the option parser and then by running the
 * real program as a child process. The process tests keep their data in a temporary folder and ask
 * for port 0, which lets the system choose a free port that the test reads back. They cover the
 * ways a run ends here: by a signal, with exit code 0, and by a port already in use, with exit
 * code 1.
 */
#include <gmock/gmock.h>
#include <signal.h>

#include "server/ServerOptions.h"
#include "server/support/ClientFrames.h"
#include "server/support/RoomClient.h"
#include "server/support/ServerProcess.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using Arguments = std::vector<std::string>;

TEST(ServerOptions, DefaultToLoopbackAndCanAllBeGiven) {
    const auto defaults = server::parseOptions(Arguments{"--data-dir", "d"});
    EXPECT_EQ(defaults.listenAddress, "127.0.0.1");
    EXPECT_EQ(defaults.roomPort, 7375);
    EXPECT_FALSE(defaults.certificate);

    const auto given = server::parseOptions(Arguments{"--listen", "::", "--api-port", "1", "--room-port", "2",
                                                      "--cert", "c", "--key", "k", "--data-dir", "d"});
    EXPECT_EQ(std::tie(given.dataDir, given.listenAddress, given.apiPort, given.roomPort),
              std::tuple("d", "::", 1, 2));
    ASSERT_TRUE(given.certificate);
    EXPECT_EQ(std::tie(given.certificate->certificate, given.certificate->key), std::tuple("c", "k"));
}

TEST(ServerOptions, RefuseWhatMakesNoSense) {
    // The folder is required, 65536 is one above the highest port, 7x has trailing text, and a
    // certificate needs its key.
    const Arguments cases[] = {
        {},
        {"--data-dir"},
        {"--data-dir", "d", "--fast"},
        {"--data-dir", "d", "--api-port", "65536"},
        {"--data-dir", "d", "--room-port", "7x"},
        {"--data-dir", "d", "--cert", "c"},
    };
    for (const Arguments& arguments : cases) {
        EXPECT_THROW(server::parseOptions(arguments), std::invalid_argument)
            << testing::PrintToString(arguments);
    }
}

TEST(ServerProgram, EndsCleanlyOnASignalWithAClientConnected) {
    const TempFolder folder;
    for (int signal : {SIGINT, SIGTERM}) {
        // The folder is shared by both signals, so the second program starts on the files left by
        // the first.
        ServerProcess program({"--data-dir", folder.path(), "--api-port", "0", "--room-port", "0"});
        RoomClient client(program.roomPort(), folder.path("cert.pem"));
        client.send(connectFrame("11000"));
        // An answer proves that the server has taken the client in before the signal is sent.
        // Without it the signal could arrive first and the test would not cover an open
        // connection.
        ASSERT_TRUE(client.receive());

        kill(program.id(), signal);
        EXPECT_EQ(client.receive(), std::nullopt);
        EXPECT_EQ(program.wait(), 0);
    }
}

TEST(ServerProgram, SaysInOneLineThatAPortIsTaken) {
    const TempFolder folder;
    const ServerProcess first({"--data-dir", folder.path(), "--api-port", "0", "--room-port", "0"});
    const std::string port = std::to_string(first.roomPort());

    // Only the room port is fixed, so it alone can clash while the first server holds it.
    ServerProcess second({"--data-dir", folder.path(), "--api-port", "0", "--room-port", port});
    EXPECT_EQ(second.firstLine(),
              "kivo-server: cannot listen on 127.0.0.1 port " + port + ": Address already in use\n");
    // A line keeps its newline, so an empty string means that the output has ended.
    EXPECT_EQ(second.readLine(), "");
    EXPECT_EQ(second.wait(), 1);
}

}  // namespace
}  // namespace test
