#pragma once
// What the two battle servers take from outside: where they listen, their clock, the handshake's
// limits, the data version they accept and the services of the matches they start.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/Clock.h"
#include "net/Protocol.h"
#include "server/MatchServices.h"

namespace server {
class GamePacks;
}

namespace net {

struct ServerSettings {
    int port = 0;                          // 0: a free port, kept for every later bind of the same server
    std::string bindAddress;               // a literal IPv4 address
    std::shared_ptr<engine::Clock> clock;  // deadlines and pauses; default: the process clock
    int handshakeMs = 3000;                // one deadline for the whole version question
    int readyMs = 3000;                    // one deadline for the readiness question (local network)
    size_t maxQueue = 8;                   // identified connections waiting for a partner (local network)
    size_t maxHandshakes = 16;             // connections identified at once (local network); more are refused
    size_t maxAnswerBytes = 4096;          // bytes a handshake answer may hold before its "$"
    std::function<std::string()> version;  // default: the installed data version
    server::MatchServices match;           // for every match the server starts; unset: the game's content
    // The rule pack of each local-network match; default: the default pack.
    std::function<std::shared_ptr<server::GamePacks>()> pack;

    // The single-player server: the loopback address only (nothing on the network may take the
    // local player's seat), on serverDefaults()' port (25567) and match clock.
    static ServerSettings singlePlayer();
    // The local-network host: every interface, on serverDefaults()' port (25566), match clock and pack.
    static ServerSettings localNetwork();
    // Fills every unset member with its default.
    ServerSettings withDefaults() const;
};

// What the game's two servers start with, process-wide: the command line's ports, a test's clocks.
// Set before the servers are created (they read it once, in singlePlayer() and localNetwork()).
struct ServerDefaults {
    int singlePlayerPort = proto::kSinglePlayerPort;   // 0: a free port (BotServerSocket::boundPort)
    int localNetworkPort = proto::kLocalNetworkPort;   // 0: a free port (MainServerSocket::waitForPort)
    std::shared_ptr<engine::Clock> singlePlayerClock;  // of its matches; none: the process clock
    std::shared_ptr<engine::Clock> localNetworkClock;  // of the host's matches; none: the process clock
    // The rule pack of each local-network match; none: the default pack.
    std::function<std::shared_ptr<server::GamePacks>()> localNetworkPack;
};

ServerDefaults& serverDefaults();

}  // namespace net
