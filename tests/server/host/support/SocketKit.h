#pragma once
// Servers on free loopback ports with the kit's cards and a display-client stand-in that plays whole
// matches through a MainClientSocket (raw peers and the event recorder: NetKit.h).

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "NetKit.h"
#include "net/MainClientSocket.h"
#include "server/host/ServerSettings.h"

namespace sockkit {

// The single-player server's and the host's settings for tests: loopback, a free port, the kit's
// version and match services.
net::ServerSettings botSettings();
net::ServerSettings hostSettings();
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

}  // namespace sockkit
