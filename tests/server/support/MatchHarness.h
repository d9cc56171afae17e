#pragma once
// Plays matches in-process without sockets: two scripted people (or a person and a scripted
// computer-side player), a clock whose sleeps return at once, and queued background work run in
// order on the test's thread, so a match repeats exactly from its seed.

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "TestCards.h"
#include "engine/Clock.h"
#include "server/BasePlayer.h"
#include "server/GameController.h"
#include "server/HumanPlayer.h"
#include "server/TaskRunner.h"
#include "server/Transport.h"

namespace harness {

// A transport whose written texts go to a callback; reads are not used (bytes are fed directly).
class MemoryTransport final : public server::Transport {
  public:
    std::function<void(std::string_view)> onWrite;
    bool stalled = false;  // the peer has stopped reading

    WriteResult write(std::string_view bytes) override;
    ReadResult read(std::string&) override { return ReadResult::Closed; }
    void setReceiveTimeoutMs(int ms) override { timeoutMs = ms; }
    void close() override { closed = true; }
    bool hasReader() const override { return false; }

    std::atomic<bool> closed{false};
    int timeoutMs = 0;
    int writes = 0;
};

// Sleeps move the time forward and return at once; a hook may run during each sleep (the work
// other threads would do while this one sleeps).
class HarnessClock final : public engine::Clock {
  public:
    Duration now() const override { return Duration(now_.load()); }
    void sleepFor(Duration d) override;
    std::function<void()> duringSleep;
    long long sleptMs() const { return now_.load() / 1000000; }
    // A fight that would run longer than this is cut short (the sleep throws) and marked.
    long long limitMs = 100000000;
    bool overran() const { return overran_; }

  private:
    std::atomic<long long> now_{0};
    bool inHook_ = false;
    std::atomic<bool> overran_{false};
};

// What a display client would do, from the messages it receives.
class ScriptedClient {
  public:
    ScriptedClient(bool isP1, std::vector<std::string> deck, std::string hero);

    void onServerText(std::string_view text);
    // Sends the oldest waiting request (turning a planned turn into requests first); false when none.
    bool deliverOne();
    void queue(const std::string& text) { outbox_.push_back(text); }

    std::shared_ptr<MemoryTransport> transport;
    std::shared_ptr<server::HumanPlayer> player;
    std::vector<std::string> received;  // every text, unless keepTranscript is off
    bool keepTranscript = true;
    long long receivedCount = 0;
    // What the client reads from its card data for a class: level (price) and full health.
    std::function<int(const std::string&)> levelOf = testcards::levelOf;
    std::function<int(const std::string&)> healthOf = testcards::healthOf;
    // Where requests go (default: straight into the player, as its receive loop would hand them).
    std::function<void(const std::string&)> sink;
    // After this many round results the client surrenders (0: never).
    int surrenderAfterRounds = 0;
    bool sendsStartFight = false;  // against the computer side, the ready button
    bool autoPlay = true;
    bool answersLoading = true;
    bool finalSeen = false;
    bool closeSeen = false;
    int roundEnds = 0;
    int coins = 0;
    std::vector<std::string> shop;
    std::map<std::string, std::string> classOf;           // card id -> class name
    std::map<std::string, int> health;                    // card id -> last reported health
    std::map<std::pair<int, int>, std::string> ownCells;  // (x, y) -> card id
    std::set<std::pair<int, int>> enabled;

  private:
    void plan();
    bool isP1_;
    std::vector<std::string> deck_;
    std::string hero_;
    std::deque<std::string> outbox_;  // "" marks a planned turn
    bool safeUsed_ = false;
    std::string safeCard_;
};

// A player on side P2 that answers inside the server's own calls, as the computer opponent does.
// A quiet one only answers the loading requests: it never places cards.
class ScriptedBot final : public server::BasePlayer {
  public:
    explicit ScriptedBot(std::vector<std::string> deck, std::string hero = "", bool quiet = false)
        : deck_(std::move(deck)), hero_(std::move(hero)), quiet_(quiet) {}
    void RecieveMessageFromServer(const Message& m) override;
    void onActive() override {}
    void onDestory() override { closed = true; }
    bool isComputer() const override { return true; }
    std::vector<std::string> received;  // every message as text, unless keepTranscript is off
    bool keepTranscript = true;
    long long receivedCount = 0;
    bool closed = false;

  private:
    void place();
    std::vector<std::string> deck_;
    std::string hero_;
    bool quiet_;
};

struct Options {
    uint64_t seed = 7;
    bool againstBot = false;
    std::vector<std::string> deck1, deck2;
    std::string hero1, hero2;
    bool logTraffic = false;
    // The clients keep every text they receive (benchmarks only count them).
    bool transcript = true;
    // Card classes and rows (default: the test cards).
    std::shared_ptr<const server::CardRegistry> cards;
    std::shared_ptr<const server::CardRows> rows;
    // The match's rule pack (default: the harness's TestPack, `pack` below).
    std::shared_ptr<server::GamePacks> pack;
};

std::vector<std::string> repeat(const std::vector<std::string>& names, int times);

class MatchHarness {
  public:
    explicit MatchHarness(Options o);
    ~MatchHarness();

    // Creates the match and starts loading.
    void start();
    // Runs queued work and client requests until nothing is left, pred holds, or max steps ran.
    bool run(const std::function<bool()>& pred = {}, int maxSteps = 200000);
    // Plays until both sides have seen the final result.
    bool playToEnd() {
        return run([&] { return c1->finalSeen && (bot ? true : c2->finalSeen); });
    }
    // The person on side P1 (or P2) closes its connection.
    void closeFrom(bool p1);
    server::Transport& transportOf(bool p1) { return p1 ? *c1->transport : *c2->transport; }

    Options options;
    std::shared_ptr<server::ManualTaskRunner> tasks = std::make_shared<server::ManualTaskRunner>();
    std::shared_ptr<HarnessClock> clock = std::make_shared<HarnessClock>();
    std::shared_ptr<server::GameController> game;
    std::unique_ptr<ScriptedClient> c1, c2;
    std::shared_ptr<ScriptedBot> bot;
    std::shared_ptr<testcards::TestPack> pack = std::make_shared<testcards::TestPack>();

    server::MatchServices services() const;
};

}  // namespace harness
