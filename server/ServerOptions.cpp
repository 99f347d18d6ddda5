/*
 * Turns the command line into a ServerOptions and words the help text. The loop takes a name and
 * then, through the local reader, its value; checks that concern several options wait until all
 * arguments are read. Each fault ends parsing with std::invalid_argument, so a returned
 * ServerOptions has passed them all.
 */
#include "server/ServerOptions.h"

#include <stdexcept>

#include "server/Input.h"

namespace server {
namespace {

constexpr int kHighestPort = 65535;

int parsePort(const std::string& text) {
    const auto port = parseCount(text);
    // Port 0 passes and asks for a free one; 65535 passes, 65536 does not.
    if (!port || *port > kHighestPort) throw std::invalid_argument("not a port number: " + text);
    return *port;
}

}  // namespace

ServerOptions parseOptions(std::span<const std::string> arguments) {
    ServerOptions options;
    CertificateFiles given;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        // Takes the next argument whatever it looks like and moves `next` past it, so the loop
        // must not advance by itself. Call it once per option: a second call would swallow the
        // following name.
        const auto value = [&]() -> const std::string& {
            if (next == arguments.end()) throw std::invalid_argument(name + " needs a value");
            return *next++;
        };
        if (name == "--data-dir") {
            options.dataDir = value();
        } else if (name == "--listen") {
            options.listenAddress = value();
        } else if (name == "--api-port") {
            options.apiPort = parsePort(value());
        } else if (name == "--room-port") {
            options.roomPort = parsePort(value());
        } else if (name == "--cert") {
            given.certificate = value();
        } else if (name == "--key") {
            given.key = value();
        } else {
            throw std::invalid_argument("unknown option " + name);
        }
    }
    if (options.dataDir.empty()) throw std::invalid_argument("--data-dir is required");
    // Compares two truth values, so it holds when exactly one of the two was given.
    if (given.certificate.empty() != given.key.empty()) {
        throw std::invalid_argument("--cert and --key go together");
    }
    // With neither file given, the optional stays unset, which makes the server use its own pair.
    if (!given.key.empty()) options.certificate = given;
    return options;
}

std::string usage() {
    // Read from a fresh ServerOptions, so the help follows a change of the defaults.
    const ServerOptions defaults;
    return "Usage: kivo-server --data-dir DIR [options]\n"
           "Serves Kivo's online games, watch list and ranking.\n"
           "\n"
           "  --data-dir DIR     where the players and the certificate are kept\n"
           "  --listen ADDRESS   IP address to listen on (default " +
           defaults.listenAddress +
           ")\n"
           "  --api-port N       port of the HTTPS API (default " +
           std::to_string(defaults.apiPort) +
           "; 0 for any free one)\n"
           "  --room-port N      port of the rooms (default " +
           std::to_string(defaults.roomPort) +
           "; 0 for any free one)\n"
           "  --cert FILE        certificate chain, as PEM (default: DIR/cert.pem, made for localhost)\n"
           "  --key FILE         its private key, as PEM\n"
           "  --help, --version\n";
}

}  // namespace server
