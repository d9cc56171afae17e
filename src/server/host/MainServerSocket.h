#pragma once
// The local-network host. Each OpenServer starts an accept thread that binds the host's port. Every
// accepted connection is identified on a worker of its own (a bounded number at once), so a peer
// that keeps silent holds up nobody else; the identified ones wait in a bounded queue (earliest
// identified first) and are paired two by two, each pair on a worker of its own, into matches
// between two people with the default rule pack, after checking both again and asking both
// whether they are ready.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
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
    // Ends accepting and waits for the workers; queued and half-identified connections are refused
    // and closed. Matches already started go on.
    void close();
    // Ends every match this host started: each person hears the close message.
    void closeMatches();

    // The stand-alone host: installs the databases and serves with the game's host (Serve).
    static int Main(const std::function<void()>& serveUntil);
    // Opens the host, prints "Running Server" once it listens, serves until serveUntil returns, then
    // closes it and its matches. Answers the process's exit code (1 when it cannot listen).
    static int Serve(MainServerSocket& host, const std::function<void()>& serveUntil);

    // Blocks until the latest accept thread has bound (its port) or failed (-1); -1 without one.
    int waitForPort();
    size_t queued() const;
    // Block until exactly n connections wait in the queue / at least n matches have started /
    // exactly n connections are being identified; false when the limit passes first.
    [[nodiscard]] bool waitForQueued(size_t n, std::chrono::milliseconds limit);
    [[nodiscard]] bool waitForMatches(size_t n, std::chrono::milliseconds limit);
    [[nodiscard]] bool waitForIdentifying(size_t n, std::chrono::milliseconds limit);
    size_t matchesStarted() const { return matches_; }
    // Connections being identified now (each on its worker, until its handshake has ended).
    size_t identifying() const;
    std::shared_ptr<server::GameController> lastMatch() const;
    // The device's address: the first IPv4 address of the first Ethernet or wireless interface.
    static std::string deviceAddress();

    // Pending connections the listening socket keeps while the accept thread hands one over.
    static constexpr int kListenBacklog = 64;
    // Peers whose refusals are counted (beyond that the counts start again).
    static constexpr size_t kCountedPeers = 1024;

  private:
    using Conn = std::shared_ptr<TcpSocket>;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void acceptLoop(uint64_t generation);
    void report(uint64_t generation, int port);
    // Runs f on a worker of its own; false when no thread can be started.
    bool spawn(std::function<void()> f);
    void handshake(const Conn& conn);
    bool identify(TcpSocket& conn);
    bool askPrepared(TcpSocket& conn);
    void enqueue(const Conn& conn);
    // Takes pairs from the front of the queue while it holds two, each checked on its own worker.
    void pairFromQueue();
    void checkPair(const Conn& first, const Conn& second);
    void putBack(const std::vector<Conn>& back);
    void deny(const Conn& conn);
    // A refusal line, counted per peer address: a peer that keeps being refused is summarised.
    void logRefusal(const TcpSocket& conn, const std::string& line);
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
    std::vector<Worker> workers_;  // handshakes and pair checks
    size_t identifying_ = 0;
    bool hasListener_ = false;  // an accept thread exists (until close)
    uint64_t generation_ = 0, reportedGeneration_ = 0;
    int reportedPort_ = -1;
    std::deque<Conn> players;                        // identified, waiting for a partner
    std::set<Conn> busy_;                            // being identified or paired on a worker
    std::map<std::string, unsigned long> refusals_;  // by peer address
    std::weak_ptr<server::GameController> lastMatch_;
    std::vector<std::weak_ptr<server::GameController>> started_;
    std::atomic<size_t> matches_{0};
};

}  // namespace net
