// Plays 500 games at once through a kivo-server process on loopback. Reports how long a move takes from
// one player to the other and the server's memory, and fails when a message is lost or out of order.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "_common/json/JsonRead.h"
#include "server/support/ClientFrames.h"
#include "server/support/RoomClient.h"
#include "server/support/ServerProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kGames = 500;
constexpr int kMovesPerGame = 60;
constexpr int kFirstFriendKey = 101110;

/// Two clients in a room of their own.
class Game {
public:
    Game(int port, const std::string& caFile, int key) : _players{{port, caFile}, {port, caFile}} {
        for (test::RoomClient& player : _players) {
            player.send(test::connectFrame(std::to_string(key)));
            player.receive();
        }
        _players[0].receive();
    }

    /// One game and the request for the next; returns each move's way in milliseconds.
    std::vector<double> play(Clock::time_point start, Clock::duration interval) {
        std::vector<double> latencies;
        for (int index = 0; index < kMovesPerGame; ++index) {
            std::this_thread::sleep_until(start + index * interval);
            const auto sent = Clock::now();
            const int mover = (_black + index) % 2;
            const std::string move = test::stoneMessage(index + 1, pointOfMove(index));
            send(mover, move);
            expect(1 - mover, move);
            latencies.push_back(Milliseconds(Clock::now() - sent).count());
        }
        // Not waiting in between gives the server the chance to reorder.
        const std::string ending[] = {"6|", "5|", "3|"};
        for (const std::string& message : ending) send(0, message);
        for (const std::string& message : ending) expect(1, message);
        send(1, "3|");
        expect(0, "3|");
        _black = 1 - _black;
        return latencies;
    }

private:
    /// Fills four columns like a chessboard, where neither colour gets five in a row.
    static int pointOfMove(int index) { return index / 15 * 16 + index % 15; }

    void send(int player, const std::string& message) { _players[player].send(test::gameFrame(message)); }

    void expect(int player, const std::string& message) {
        JsonDocument frame;
        parseJson(_players[player].receive().value_or(""), frame);
        if (getJsonStringValue(frame, "p") != message) throw std::runtime_error("did not get " + message);
    }

    test::RoomClient _players[2];
    int _black = 0;
};

using Games = std::vector<std::unique_ptr<Game>>;

/// Unlike the latency, this hardly depends on what else the machine is doing.
double processorMicroseconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
    return used.tv_sec * 1e6 + used.tv_nsec / 1e3;
}

/// Plays all games, a thread for each, and prints one line. False when any game went wrong.
bool playRound(const char* title, const Games& games, Clock::duration interval) {
    std::vector<std::vector<double>> latenciesByGame(games.size());
    std::atomic<int> failures = 0;
    const auto start = Clock::now() + 500ms;
    {
        std::vector<std::jthread> threads;
        for (int index = 0; index < kGames; ++index) {
            threads.emplace_back([&, index] {
                try {
                    latenciesByGame[index] = games[index]->play(start + interval * index / kGames, interval);
                } catch (const std::exception& error) {
                    std::fprintf(stderr, "game %d: %s\n", index, error.what());
                    ++failures;
                }
            });
        }
    }
    const std::chrono::duration<double> seconds = Clock::now() - start;
    if (failures > 0) return false;

    std::vector<double> all;
    for (const auto& latencies : latenciesByGame) all.insert(all.end(), latencies.begin(), latencies.end());
    std::ranges::sort(all);
    std::printf(
        "%s: %zu moves, %.0f a second, none lost or reordered; latency median %.2f ms, 99%% %.2f ms, max "
        "%.2f ms\n",
        title, all.size(), all.size() / seconds.count(), all[all.size() / 2], all[all.size() * 99 / 100],
        all.back());
    return true;
}

double peakMegabytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

}  // namespace

int main() try {
    // Each client has an event loop of its own, and with it several descriptors.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const TempFolder folder;
    const test::ServerProcess server({"--data-dir", folder.path(), "--api-port", "0", "--room-port", "0"});
    const double idleMegabytes = peakMegabytes(server.id());

    Games games;
    for (int index = 0; index < kGames; ++index) {
        games.push_back(
            std::make_unique<Game>(server.roomPort(), folder.path("cert.pem"), kFirstFriendKey + index));
    }
    const double beforePlay = processorMicroseconds(server.id());
    const bool intact = playRound("10 moves a second in each game", games, 100ms) &&
                        playRound("as fast as possible", games, 0ms);
    std::printf("server processor time: %.0f us a move\n",
                (processorMicroseconds(server.id()) - beforePlay) / (2 * kGames * kMovesPerGame));
    std::printf("server memory: %.1f MB idle, %.1f MB at its peak with %d games\n", idleMegabytes,
                peakMegabytes(server.id()), kGames);
    return intact ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
