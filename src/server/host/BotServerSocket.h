#pragma once
// The single-player battle server. It listens from start-up on the loopback address and turns each
// identified connection into a match between that person (side P1) and the computer opponent the
// level stored just before connecting (side P2). One connection at a time: the loop waits for an
// opponent before it accepts the next.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "core/Singleton.h"
#include "net/TcpSocket.h"
#include "server/host/ServerSettings.h"

namespace server {
class AIPlayer;
class GameController;
class GamePacks;
}  // namespace server

namespace net {

class BotServerSocket : public Singleton<BotServerSocket> {
  public:
    // The game's server (loopback, port 25567). Throws std::runtime_error when it cannot bind.
    BotServerSocket();
    explicit BotServerSocket(ServerSettings settings);
    // Closes the server and waits for its accept thread (the game's server is never destroyed).
    ~BotServerSocket();
    BotServerSocket(const BotServerSocket&) = delete;
    BotServerSocket& operator=(const BotServerSocket&) = delete;

    // Stores the opponent and the rule pack for the next connection (on the game's server).
    static void LoadData(std::shared_ptr<server::AIPlayer> player, std::shared_ptr<server::GamePacks> pack);
    void loadData(std::shared_ptr<server::AIPlayer> player, std::shared_ptr<server::GamePacks> pack);
    // Ends the accept loop; a connection in the handshake or waiting for its opponent is refused.
    void close();

    int boundPort() const { return port_; }
    bool hasOpponent() const;
    size_t matchesStarted() const { return matches_; }
    // Blocks until n matches have started; false when the limit passes first.
    [[nodiscard]] bool waitForMatches(size_t n, std::chrono::milliseconds limit);
    // The latest match this server started, while it lives.
    std::shared_ptr<server::GameController> lastMatch() const;

  private:
    void acceptLoop();
    bool identify(TcpSocket& conn);
    void startMatch(const std::shared_ptr<TcpSocket>& conn);

    ServerSettings settings_;
    std::shared_ptr<TcpSocket> m_serverSocket;
    int port_ = 0;
    std::atomic<bool> closed{false};
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::shared_ptr<server::AIPlayer> m_AI;
    std::shared_ptr<server::GamePacks> m_pack;
    std::shared_ptr<TcpSocket> current_;  // the connection being turned into a match
    bool identifying_ = false;            // current_ is in the handshake (a close cuts it)
    std::weak_ptr<server::GameController> lastMatch_;
    std::atomic<size_t> matches_{0};
    std::mutex joinMutex_;  // one closer at a time waits for the accept loop
    std::thread m_listener;
};

}  // namespace net
