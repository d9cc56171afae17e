#pragma once
// Servers on free loopback ports with the kit's cards, a display-client stand-in that plays whole
// matches through a MainClientSocket, raw peers for the handshake's edges, and a recorder of the
// connection events.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "net/MainClientSocket.h"
#include "net/ServerSettings.h"
#include "net/TcpSocket.h"

namespace sockkit {

inline constexpr const char* kVersion = "kit-1";

// The single-player server's and the host's settings for tests: loopback, a free port, the kit's
// version and match services.
net::ServerSettings botSettings();
net::ServerSettings hostSettings();
// The client's: pauses on a clock that never waits.
net::ClientSettings clientSettings();

// Waits (bounded by a generous guard against a hung test) until pred holds; pred is checked under
// the caller's mutex whenever cv is notified.
bool waitUntil(std::mutex& m, std::condition_variable& cv, const std::function<bool()>& pred);

// Plays like the display client: answers every loading step, buys what its coins allow on free
// enabled cells, asks the computer opponent's match to fight, and closes at the final result.
class ProtocolClient {
  public:
    static constexpr int kGiveUpAfterRounds = 40;

    ProtocolClient(std::vector<std::string> deck, std::string hero, bool againstComputer,
                   net::ClientSettings settings = clientSettings());
    ~ProtocolClient();

    void connect(int port) { socket.ConnectTo("127.0.0.1", port); }
    // Until the final result has arrived or the link was closed by the server.
    bool waitFinal();
    std::string finalResult() const;
    std::vector<std::string> received() const;
    // The first "summon" list's class names (the deck of side P1).
    std::string firstSummon() const;
    bool sawGameReady() const { return gameReady_; }
    bool closedByServer() const;
    int placements() const;
    // The price of a card class, as the display client reads it from its card data.
    void setLevels(std::function<int(const std::string&)> levelOf) { levelOf_ = std::move(levelOf); }

  private:
    struct Tap;
    void handle(const Message& m);
    void takeTurn();
    void send(const std::string& text);

    std::vector<std::string> deck_;
    std::string hero_;
    bool againstComputer_;
    std::vector<std::unique_ptr<Tap>> taps_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> received_;
    std::string final_, firstSummon_;
    bool closedByServer_ = false;
    std::atomic<bool> gameReady_{false};
    bool afterRoundEnd_ = false;
    int coins_ = 0, placements_ = 0, roundEnds_ = 0;
    std::vector<std::string> shop_;
    std::map<std::string, std::string> classOf_;
    std::set<std::pair<int, int>> enabled_;
    std::map<std::pair<int, int>, std::string> ownCells_;
    std::function<int(const std::string&)> levelOf_;

  public:
    // Last, so it goes first: its receive thread ends before anything it calls into.
    net::MainClientSocket socket;
};

// A peer that speaks raw bytes.
std::shared_ptr<net::TcpSocket> connectRaw(int port);
// Reads until the bytes read hold the needle (or the connection ends); answers everything read.
std::string readUntil(net::TcpSocket& s, const std::string& needle);
// Answers the version question with the kit's version; answers what the server said next, up to
// the needle.
std::string identifyRaw(net::TcpSocket& s, const std::string& until = "$");
// Reads until the peer closes the connection.
std::string readToEnd(net::TcpSocket& s);
// A listening socket on a free loopback port.
std::shared_ptr<net::TcpSocket> listenRaw();

// The connection events of the event bus, recorded while the recorder lives.
class EventRecorder {
  public:
    EventRecorder();
    ~EventRecorder();
    std::vector<std::string> lost() const;
    int starts() const;
    int successes() const;
    // Until n connection-lost events have been recorded.
    bool waitLost(size_t n);
    // Until n connection-success events have been recorded.
    bool waitSuccesses(int n);

  private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> lost_;
    int starts_ = 0, successes_ = 0;
};

// The log lines pushed since the last call (their texts).
std::vector<std::string> drainLog();
bool contains(const std::vector<std::string>& lines, const std::string& part);
int count(const std::vector<std::string>& lines, const std::string& part);

}  // namespace sockkit
