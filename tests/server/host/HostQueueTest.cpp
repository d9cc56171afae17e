// The local-network host's queue: pairing in order of arrival, a queued client that vanished, and
// opening, closing and reopening the host.

#include <gtest/gtest.h>

#include "SocketKit.h"
#include "server/GameController.h"
#include "server/host/MainServerSocket.h"

#include <cstring>

using namespace sockkit;

namespace {

std::vector<std::string> deckOf(const std::string& name) {
    return std::vector<std::string>(12, name);
}

class HostQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        drainLog();
        host.OpenServer();
        port = host.waitForPort();
        ASSERT_GT(port, 0);
    }
    void TearDown() override { drainLog(); }

    net::MainServerSocket host{hostSettings()};
    int port = 0;
};

}  // namespace

TEST_F(HostQueue, TheFirstTwoArePairedAndTheThirdWaitsForAFourth) {
    ProtocolClient a(deckOf("T_Fighter"), "", false), b(deckOf("T_Striker"), "", false);
    ProtocolClient c(deckOf("T_Brute"), "", false), d(deckOf("T_Striker"), "", false);
    a.connect(port);
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
    b.connect(port);
    ASSERT_TRUE(host.waitForMatches(1, kGuard));
    c.connect(port);
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
    EXPECT_EQ(host.matchesStarted(), 1u);
    EXPECT_FALSE(c.sawGameReady());

    ASSERT_TRUE(a.waitFinal());
    ASSERT_TRUE(b.waitFinal());
    EXPECT_EQ(a.firstSummon().rfind("T_Fighter", 0), 0u);  // the first to arrive is P1

    d.connect(port);
    ASSERT_TRUE(host.waitForMatches(2, kGuard));
    ASSERT_TRUE(c.waitFinal());
    ASSERT_TRUE(d.waitFinal());
    EXPECT_EQ(d.firstSummon().rfind("T_Brute", 0), 0u);  // the one that waited longest is P1
}

TEST_F(HostQueue, AQueuedClientThatVanishedIsClosedAndTheNextTakesItsPlace) {
    auto gone = connectRaw(port);
    identifyRaw(*gone, "available:1$");
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
    gone->shutdown();

    EventRecorder events;
    ProtocolClient b(deckOf("T_Striker"), "", false), c(deckOf("T_Fighter"), "", false);
    b.connect(port);
    // Once b is queued the host checks the pair again: the vanished one fails, b waits alone at the
    // front. b hears it is identified twice, at its own handshake (before it is queued: a newcomer
    // then could be queued first) and at the pair's check (after the vanished one was refused).
    ASSERT_TRUE(events.waitSuccesses(2));
    EXPECT_TRUE(contains(drainLog(), "Denied 127.0.0.1:"));
    c.connect(port);
    ASSERT_TRUE(host.waitForMatches(1, kGuard));
    ASSERT_TRUE(b.waitFinal());
    ASSERT_TRUE(c.waitFinal());
    EXPECT_EQ(b.firstSummon().rfind("T_Striker", 0), 0u);
}

TEST_F(HostQueue, OpeningTwiceKeepsTheFirstServingAndReopeningBindsThePortAgain) {
    host.OpenServer();
    EXPECT_EQ(host.waitForPort(), -1);
    auto log = drainLog();
    EXPECT_TRUE(contains(log, "open server twice."));
    EXPECT_TRUE(contains(log, "ServerConnection Failed"));

    auto first = connectRaw(port);
    EXPECT_EQ(identifyRaw(*first), "Identify|available:1$");
    ASSERT_TRUE(host.waitForQueued(1, kGuard));

    host.close();
    // A connection still waiting for a partner is refused and closed with the host.
    EXPECT_EQ(readToEnd(*first), "Controller|type:close$");
    EXPECT_EQ(connectRaw(port), nullptr);

    host.OpenServer();
    EXPECT_EQ(host.waitForPort(), port);
    EXPECT_FALSE(contains(drainLog(), "open server twice."));
    auto again = connectRaw(port);
    ASSERT_TRUE(again);
    EXPECT_EQ(readUntil(*again, "$"), "Identify|available:check$");
}

TEST(HostQueueBound, AFullQueueRefusesNewcomers) {
    auto settings = hostSettings();
    settings.maxQueue = 1;
    net::MainServerSocket host(settings);
    host.OpenServer();
    int port = host.waitForPort();
    auto first = connectRaw(port);
    identifyRaw(*first, "available:1$");
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
    // A second would pair, so the bound shows with a queue of one only when the first is still
    // there: the newcomer is refused before any question.
    auto second = connectRaw(port);
    EXPECT_EQ(readToEnd(*second), "Identify|available:0$Controller|type:close$");
    EXPECT_EQ(host.queued(), 1u);
}

namespace {

// Peers that never answer the version question hold their worker for the whole test.
net::ServerSettings patientHost() {
    auto s = hostSettings();
    s.handshakeMs = 600000;
    return s;
}

std::vector<std::shared_ptr<net::TcpSocket>> silentPeers(int port, size_t n) {
    std::vector<std::shared_ptr<net::TcpSocket>> peers;
    for (size_t i = 0; i < n; ++i) {
        peers.push_back(connectRaw(port));
        EXPECT_EQ(readUntil(*peers.back(), "$"), "Identify|available:check$");
    }
    return peers;
}

}  // namespace

TEST(HostWorkers, SilentPeersHoldUpNobodyAndTheEarliestIdentifiedIsP1) {
    net::MainServerSocket host(patientHost());
    host.OpenServer();
    const int port = host.waitForPort();
    auto silent = silentPeers(port, 5);

    ProtocolClient a(deckOf("T_Fighter"), "", false), b(deckOf("T_Striker"), "", false);
    a.connect(port);
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
    auto late = silentPeers(port, 1);  // between the two: it holds up neither
    b.connect(port);
    ASSERT_TRUE(host.waitForMatches(1, kGuard));
    EXPECT_EQ(host.identifying(), 6u);  // every silent peer is still being asked
    ASSERT_TRUE(a.waitFinal());
    ASSERT_TRUE(b.waitFinal());
    EXPECT_EQ(a.firstSummon().rfind("T_Fighter", 0), 0u);
    host.close();
    EXPECT_EQ(readToEnd(*silent.front()), "");
}

TEST(HostWorkers, NewcomersPastTheWorkerBoundAreRefusedAndTheRefusalsSummarised) {
    drainLog();
    auto settings = patientHost();
    net::MainServerSocket host(settings);
    host.OpenServer();
    const int port = host.waitForPort();
    auto silent = silentPeers(port, settings.maxHandshakes);
    for (int i = 0; i < 20; ++i) {
        auto late = connectRaw(port);
        ASSERT_TRUE(late);
        EXPECT_EQ(readToEnd(*late), "Identify|available:0$Controller|type:close$");
    }
    EXPECT_EQ(host.identifying(), settings.maxHandshakes);
    // One peer refused twenty times: five lines, then a count.
    auto log = drainLog();
    EXPECT_EQ(count(log, "(too many connections being identified)"), 5);
    EXPECT_TRUE(contains(log, "refused connections from 127.0.0.1: 10 so far"));
    // The workers free again once the silent ones are gone: each one's count drops once its
    // handshake has failed, only then is there room for a newcomer.
    for (auto& s : silent) s->shutdown();
    ASSERT_TRUE(host.waitForIdentifying(0, kGuard));
    ProtocolClient a(deckOf("T_Fighter"), "", false);
    a.connect(port);
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
}

namespace {

// Two raw peers through the whole handshake of the host, into a match that then waits for them.
std::pair<std::shared_ptr<net::TcpSocket>, std::shared_ptr<net::TcpSocket>> rawMatch(
    net::MainServerSocket& host, int port) {
    auto first = connectRaw(port), second = connectRaw(port);
    identifyRaw(*first, "available:1$");
    if (!host.waitForQueued(1, kGuard)) {
        ADD_FAILURE() << "the first peer was never queued";
        return {first, second};
    }
    identifyRaw(*second, "available:1$");
    for (auto* p : {first.get(), second.get()}) identifyRaw(*p, "available:1$");  // the check at pairing
    for (auto* p : {first.get(), second.get()}) {
        readUntil(*p, "GameReady$");
        p->write("Identify|available:GameReady$");
    }
    EXPECT_TRUE(host.waitForMatches(1, kGuard));
    return {first, second};
}

}  // namespace

TEST(HostServe, RunningServerIsPrintedOnlyOnceTheHostListens) {
    auto taken = listenRaw();
    auto settings = hostSettings();
    settings.port = taken->localPort();
    net::MainServerSocket second(settings);
    bool served = false;
    testing::internal::CaptureStdout();
    EXPECT_EQ(net::MainServerSocket::Serve(second, [&] { served = true; }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout().find("Running Server"), std::string::npos);
    EXPECT_FALSE(served);

    net::MainServerSocket host(hostSettings());
    testing::internal::CaptureStdout();
    EXPECT_EQ(net::MainServerSocket::Serve(host, [&] { served = true; }), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Running Server\n");
    EXPECT_TRUE(served);
}

TEST(HostServe, StoppingTheHostTellsEveryPlayerOfARunningMatch) {
    net::MainServerSocket host(hostSettings());
    std::shared_ptr<net::TcpSocket> first, second;
    testing::internal::CaptureStdout();
    EXPECT_EQ(net::MainServerSocket::Serve(host,
                                           [&] {
                                               auto peers = rawMatch(host, host.waitForPort());
                                               first = peers.first;
                                               second = peers.second;
                                           }),
              0);
    testing::internal::GetCapturedStdout();
    for (auto* p : {first.get(), second.get()}) {
        std::string bytes = readToEnd(*p);
        EXPECT_EQ(bytes.substr(bytes.size() - std::strlen(proto::kCloseText)), proto::kCloseText) << bytes;
    }
    EXPECT_TRUE(host.lastMatch() == nullptr || host.lastMatch()->isDestroyed());
}
