// The servers' handshake: the version question, its refusals, its one deadline, and the single-player
// server's wait for an opponent.

#include <gtest/gtest.h>

#include <stdexcept>

#include "AiTestKit.h"
#include "SocketKit.h"
#include "server/GamePacks.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/host/BotServerSocket.h"
#include "server/host/MainServerSocket.h"

using namespace sockkit;

namespace {

// One running server of either kind on a free port, its handshake on a clock the test moves.
struct AnyServer {
    explicit AnyServer(bool host,
                       std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>()) {
        auto s = host ? hostSettings() : botSettings();
        s.clock = clock;
        if (host) {
            lan = std::make_unique<net::MainServerSocket>(s);
            lan->OpenServer();
            port = lan->waitForPort();
        } else {
            bot = std::make_unique<net::BotServerSocket>(s);
            port = bot->boundPort();
        }
    }
    std::unique_ptr<net::BotServerSocket> bot;
    std::unique_ptr<net::MainServerSocket> lan;
    int port = 0;
};

struct Refusal {
    const char* name;
    bool host;
    // What the peer does after the version question; the clock to move when it stays silent.
    std::function<void(net::TcpSocket&, engine::ManualClock&)> answer;
    const char* expectedBytes;  // everything the peer receives after the question, up to the close
    const char* expectedLog;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

void say(net::TcpSocket& s, const std::string& text) {
    s.write(text);
}

const auto kOtherVersion = [](net::TcpSocket& s, engine::ManualClock&) { say(s, "Identify|version:kit-2$"); };
// A version that would write a line of its own into the log, and raw bytes.
const auto kForgedLine = [](net::TcpSocket& s, engine::ManualClock&) {
    say(s, "Identify|version:a\nStopping Server\x01\xff$");
};
const auto kNoVersion = [](net::TcpSocket& s, engine::ManualClock&) { say(s, "Identify|name:someone$"); };
const auto kSilence = [](net::TcpSocket&, engine::ManualClock& c) { c.advanceMs(3001); };
const auto kOversized = [](net::TcpSocket& s, engine::ManualClock&) {
    say(s, "Identify|version:" + std::string(5000, '1'));
};
// One byte at a time with 400 ms between bytes: no single wait is long, yet the whole answer is
// late, and the deadline cuts it short.
const auto kSlowDrip = [](net::TcpSocket& s, engine::ManualClock& c) {
    for (char ch : std::string("Identify|v")) {
        if (s.write(std::string(1, ch)) != net::TcpSocket::Io::Data) return;
        c.advanceMs(400);
    }
};

class HandshakeRefusal : public ::testing::TestWithParam<Refusal> {
  protected:
    void SetUp() override { drainLog(); }
};

}  // namespace

TEST_P(HandshakeRefusal, RefusedClientsGetTheirRefusalAndAClosedConnection) {
    const Refusal& r = GetParam();
    auto clock = std::make_shared<engine::ManualClock>();
    AnyServer server(r.host, clock);
    auto peer = connectRaw(server.port);
    ASSERT_TRUE(peer);
    EXPECT_EQ(readUntil(*peer, "$"), "Identify|available:check$");
    r.answer(*peer, *clock);
    EXPECT_EQ(readToEnd(*peer), r.expectedBytes);
    if (server.bot) {
        EXPECT_EQ(server.bot->matchesStarted(), 0u);
    } else {
        EXPECT_EQ(server.lan->queued(), 0u);
    }
    server.bot.reset();
    server.lan.reset();
    EXPECT_TRUE(contains(drainLog(), r.expectedLog)) << r.expectedLog;
}

INSTANTIATE_TEST_SUITE_P(
    BothServers, HandshakeRefusal,
    ::testing::Values(
        Refusal{"BotOtherVersion", false, kOtherVersion, "Controller|type:close$",
                "The version doesn't match: client-kit-2, server-kit-1"},
        Refusal{"BotForgedLine", false, kForgedLine, "Controller|type:close$",
                "The version doesn't match: client-a\\nStopping Server\\x01\\xff, server-kit-1"},
        Refusal{"BotNoVersion", false, kNoVersion, "Controller|type:close$", "Bad client."},
        Refusal{"BotSilence", false, kSilence, "Controller|type:close$", "Connection Refused."},
        Refusal{"BotSlowDrip", false, kSlowDrip, "Controller|type:close$", "Connection Refused."},
        Refusal{"BotOversized", false, kOversized, "Controller|type:close$", "Connection Refused."},
        Refusal{"HostOtherVersion", true, kOtherVersion, "Identify|available:0$Controller|type:close$",
                "The version doesn't match: server - kit-1 client-kit-2"},
        Refusal{"HostForgedLine", true, kForgedLine, "Identify|available:0$Controller|type:close$",
                "The version doesn't match: server - kit-1 client-a\\nStopping Server\\x01\\xff"},
        Refusal{"HostNoVersion", true, kNoVersion, "Identify|available:0$Controller|type:close$",
                "Denied 127.0.0.1:"},
        Refusal{"HostSilence", true, kSilence, "Identify|available:0$Controller|type:close$",
                "Denied 127.0.0.1:"},
        Refusal{"HostSlowDrip", true, kSlowDrip, "Identify|available:0$Controller|type:close$",
                "Denied 127.0.0.1:"},
        Refusal{"HostOversized", true, kOversized, "Identify|available:0$Controller|type:close$",
                "Denied 127.0.0.1:"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Handshake, ARefusedConnectionLeavesTheStoredOpponentForTheNext) {
    net::BotServerSocket server(botSettings());
    server::AIEnemy enemy("T_Hero", 6, testcards::registry());
    server.loadData(enemy.getAIPlayer(), std::make_shared<server::DefaultPack>());
    auto refused = connectRaw(server.boundPort());
    readUntil(*refused, "check$");
    refused->write("Identify|version:kit-2$");
    EXPECT_EQ(readToEnd(*refused), "Controller|type:close$");
    EXPECT_TRUE(server.hasOpponent());

    auto accepted = connectRaw(server.boundPort());
    EXPECT_EQ(identifyRaw(*accepted, "GameReady,isP1:True$").rfind("Identify|available:1$", 0), 0u);
    ASSERT_TRUE(server.waitForMatches(1, kGuard));
    EXPECT_FALSE(server.hasOpponent());
}

TEST(Handshake, AnIdentifiedConnectionWaitsForItsOpponentWithoutAMatch) {
    net::BotServerSocket server(botSettings());
    auto peer = connectRaw(server.boundPort());
    EXPECT_EQ(identifyRaw(*peer), "Identify|available:1$");
    EXPECT_EQ(server.matchesStarted(), 0u);

    server::AIEnemy enemy("T_Hero", 6, testcards::registry());
    server.loadData(enemy.getAIPlayer(), std::make_shared<server::DefaultPack>());
    // The ready notice goes through the match to P1, stamped as its own.
    EXPECT_NE(readUntil(*peer, "GameReady").find("Identify|available:GameReady,isP1:True$"),
              std::string::npos);
    ASSERT_TRUE(server.waitForMatches(1, kGuard));
}

TEST(Handshake, ClosingTheServerRefusesTheConnectionWaitingForAnOpponent) {
    auto server = std::make_unique<net::BotServerSocket>(botSettings());
    auto peer = connectRaw(server->boundPort());
    identifyRaw(*peer, "available:1$");
    server.reset();
    EXPECT_EQ(readToEnd(*peer), "Controller|type:close$");
}

TEST(Handshake, AMatchThatCannotStartRefusesItsConnectionAndTheServerGoesOn) {
    auto s = botSettings();
    s.clock = std::make_shared<engine::ManualClock>(true);
    s.pack = []() -> std::shared_ptr<server::GamePacks> { throw std::runtime_error("no rule pack"); };
    net::BotServerSocket server(s);
    server::AIEnemy enemy("T_Hero", 6, testcards::registry());
    server.loadData(enemy.getAIPlayer(), nullptr);  // no pack: the server's own is made, and fails
    auto peer = connectRaw(server.boundPort());
    // The acceptance and the close may arrive in one read.
    std::string got = identifyRaw(*peer, "available:1$");
    got += readToEnd(*peer);
    EXPECT_EQ(got, "Identify|available:1$Controller|type:close$");

    // The next connection is served as usual.
    server.loadData(enemy.getAIPlayer(), std::make_shared<server::DefaultPack>());
    auto next = connectRaw(server.boundPort());
    EXPECT_NE(identifyRaw(*next, "GameReady").find("GameReady,isP1:True$"), std::string::npos);
    ASSERT_TRUE(server.waitForMatches(1, kGuard));
    EXPECT_TRUE(contains(drainLog(), "BotServer Accepting Client Failed - no rule pack"));
}
