/*
 * Runs the server as a console process: it parses the arguments, starts the server and sleeps
 * until SIGINT or SIGTERM. Failures arrive in main() as exceptions and become one line on stderr
 * and an exit code.
 */
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "server/Server.h"

namespace {

constexpr int kUsageError = 2;

/// The usual soft limit of 1024 descriptors is less than the number of users the rooms admit.
void allowManyConnections() {
    // Best effort: if either call fails, the server runs with the limit it has.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void serveUntilStopped(const server::ServerOptions& options) {
    // Blocked before the server's thread exists, so that it inherits the mask and sigwait gets them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    allowManyConnections();

    const server::Server server(options);
    // Flushed by std::endl, since the process now waits and a buffered line would stay unseen.
    std::cout << "kivo-server: listening on " << options.listenAddress << ", API port " << server.apiPort()
              << ", room port " << server.roomPort() << ", certificate " << server.certificateFile().string()
              << std::endl;
    int received = 0;
    // A signal sent during startup is still pending and ends the wait at once. Returning destroys
    // `server`, which cuts the connections.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Looked for before parsing, so help appears even beside invalid options.
    if (std::ranges::count(arguments, "--help") > 0) {
        std::cout << server::usage();
    } else if (std::ranges::count(arguments, "--version") > 0) {
        std::cout << "kivo-server " KIVO_VERSION "\n";
    } else {
        serveUntilStopped(server::parseOptions(arguments));
    }
    return EXIT_SUCCESS;
} catch (const std::invalid_argument& error) {
    // Caught ahead of std::exception, its base, to keep the separate exit code.
    std::cerr << "kivo-server: " << error.what() << " (see --help)\n";
    return kUsageError;
} catch (const std::exception& error) {
    std::cerr << "kivo-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
