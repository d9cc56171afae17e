#pragma once
// The local-network host. Each OpenServer starts an accept thread that binds the host's port; the
// thread identifies every connection, queues the identified ones (oldest first, a bounded queue),
// and pairs them two by two into matches between two people with the default rule pack, after
// checking both again and asking both whether they are ready.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/Singleton.h"
#include "net/TcpSocket.h"
#include "server/host/ServerSettings.h"

namespace server {
class GameController;
}

namespace net {

class MainServerSocket : public Singleton<MainServerSocket> {
  public:
    // The game's host (every interface, port 25566).
    MainServerSocket();
    explicit MainServerSocket(ServerSettings settings);
    // Closes the host and waits for its accept threads.
    ~MainServerSocket();
    MainServerSocket(const MainServerSocket&) = delete;
    MainServerSocket& operator=(const MainServerSocket&) = delete;

    // Starts an accept thread (a second one while the first runs cannot bind and ends).
    void OpenServer();
    // Ends accepting; queued and half-identified connections are refused and closed. Matches
    // already started go on.
    void close();

    // The stand-alone host: installs the databases, prints "Running Server", opens the game's host
    // and serves until serveUntil returns; then closes it. Answers the process's exit code.
    static int Main(const std::function<void()>& serveUntil);

    // Blocks until the latest accept thread has bound (its port) or failed (-1); -1 without one.
    int waitForPort();
    size_t queued() const;
    // Blocks until exactly n connections wait in the queue / n matches have started.
    void waitForQueued(size_t n);
    void waitForMatches(size_t n);
    size_t matchesStarted() const { return matches_; }
    std::shared_ptr<server::GameController> lastMatch() const;
    // The device's address: the first IPv4 address of the first Ethernet or wireless interface.
    static std::string deviceAddress();

  private:
    using Conn = std::shared_ptr<TcpSocket>;
    void acceptLoop(uint64_t generation);
    void report(uint64_t generation, int port);
    bool identify(TcpSocket& conn);
    bool askPrepared(TcpSocket& conn);
    void deny(const Conn& conn);
    void pairUp();
    void startMatch(const Conn& first, const Conn& second);
    void hold(const Conn& c);
    void release(const Conn& c);

    ServerSettings settings_;
    std::atomic<bool> closed{false};
    mutable std::mutex m_;
    std::condition_variable cv_;
    int port_;
    std::vector<Conn> listeners_;  // the listening sockets of the accept threads
    std::vector<std::thread> threads_;
    bool hasListener_ = false;  // an accept thread exists (until close)
    uint64_t generation_ = 0, reportedGeneration_ = 0;
    int reportedPort_ = -1;
    std::deque<Conn> players;  // identified, waiting for a partner
    std::set<Conn> busy_;      // being identified or paired on the accept thread
    std::weak_ptr<server::GameController> lastMatch_;
    std::atomic<size_t> matches_{0};
};

}  // namespace net
