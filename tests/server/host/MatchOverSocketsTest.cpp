// Whole matches over real loopback sockets: one person against the computer opponent through the
// single-player server, two people through the local-network host.

#include <gtest/gtest.h>

#include "AiTestKit.h"
#include "SocketKit.h"
#include "core/Log.h"
#include "core/PulseTimer.h"
#include "engine/Clock.h"
#include "server/GameController.h"
#include "server/GameLoader.h"
#include "server/GamePacks.h"
#include "server/HumanPlayer.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/host/BotServerSocket.h"
#include "server/host/MainServerSocket.h"

using namespace sockkit;

namespace {

std::vector<std::string> repeat(const std::string& name, int n) {
    return std::vector<std::string>(n, name);
}

std::vector<std::string> withIdentity(const std::vector<std::string>& texts, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& t : texts)
        if (t.rfind(prefix, 0) == 0) out.push_back(t);
    return out;
}

// A raw peer seated in a match against the computer: identified and told the match is ready. What
// it has read goes to *seen: the match's first step may come before the ready notice or with it.
std::shared_ptr<net::TcpSocket> seatRawPeer(net::BotServerSocket& server, std::string* seen = nullptr) {
    const size_t before = server.matchesStarted();
    server::AIEnemy enemy("T_Hero", 6, testcards::registry());
    server.loadData(enemy.getAIPlayer(), std::make_shared<server::DefaultPack>());
    auto peer = connectRaw(server.boundPort());
    if (!peer) return nullptr;
    std::string read = identifyRaw(*peer, "GameReady,isP1:True$");
    EXPECT_NE(read.find("Identify|available:GameReady,isP1:True$"), std::string::npos);
    if (seen) *seen = read;
    EXPECT_TRUE(server.waitForMatches(before + 1, kGuard));
    return peer;
}

class SocketMatch : public ::testing::Test {
  protected:
    void SetUp() override { drainLog(); }
    void TearDown() override { drainLog(); }
};

}  // namespace

TEST_F(SocketMatch, APersonPlaysTwoWholeBattlesFromOneLevelAgainstTheComputer) {
    net::BotServerSocket server(botSettings());
    // The level's opponent record; every battle takes a fresh player from it.
    server::AIEnemy enemy("T_Hero", 6, testcards::registry());
    enemy.addMinors("T_Fighter", 6).addMinors("T_Striker", 6);

    for (int battle = 1; battle <= 2; ++battle) {
        SCOPED_TRACE(battle);
        server.loadData(enemy.getAIPlayer(), std::make_shared<server::DefaultPack>());
        ProtocolClient client(repeat("T_Fighter", 12), "T_Hero", true);
        client.connect(server.boundPort());
        ASSERT_TRUE(client.waitFinal());
        EXPECT_TRUE(client.finalResult() == "win" || client.finalResult() == "lose");
        EXPECT_TRUE(client.sawGameReady());
        auto got = client.received();
        EXPECT_FALSE(withIdentity(got, "Controller|type:gameStart").empty());
        // The opponent answered: it placed cards of its own (seen as the other side's placements).
        auto attaches = withIdentity(got, "Attach|");
        EXPECT_TRUE(std::any_of(attaches.begin(), attaches.end(), [](const std::string& t) {
            return t.find("isP1:False") != std::string::npos;
        }));
        EXPECT_GT(client.placements(), 0);
        EXPECT_EQ(server.matchesStarted(), static_cast<size_t>(battle));
        EXPECT_FALSE(server.hasOpponent());
    }
}

TEST_F(SocketMatch, TwoPeoplePlayAWholeMatchThroughTheHost) {
    net::MainServerSocket host(hostSettings());
    host.OpenServer();
    const int port = host.waitForPort();
    ASSERT_GT(port, 0);
    ProtocolClient first(repeat("T_Fighter", 12), "T_Hero", false);
    ProtocolClient second(repeat("T_Striker", 12), "", false);
    first.connect(port);
    ASSERT_TRUE(host.waitForQueued(1, kGuard));
    second.connect(port);
    ASSERT_TRUE(host.waitForMatches(1, kGuard));

    ASSERT_TRUE(first.waitFinal());
    ASSERT_TRUE(second.waitFinal());
    EXPECT_NE(first.finalResult(), second.finalResult());
    EXPECT_TRUE(first.sawGameReady());
    EXPECT_TRUE(second.sawGameReady());
    // The earlier connection is P1: its deck is summoned first, on both screens.
    EXPECT_EQ(first.firstSummon().rfind("T_Fighter", 0), 0u);
    EXPECT_EQ(second.firstSummon().rfind("T_Fighter", 0), 0u);
    // The preparation countdown runs in a match between two people.
    EXPECT_FALSE(withIdentity(first.received(), "GameData|type:timeleft,value:20").empty());
    auto pack = withIdentity(second.received(), "GameData|type:pack");
    ASSERT_FALSE(pack.empty());
    EXPECT_NE(pack[0].find("gamemode:1"), std::string::npos);
}

TEST_F(SocketMatch, HumanPlayerFramesSplitThreeAndMalformedPiecesOverTheSocket) {
    auto settings = botSettings();
    settings.match.logTraffic = true;
    net::BotServerSocket server(settings);
    auto peer = seatRawPeer(server);
    ASSERT_TRUE(peer);

    // Three messages in one write, the middle one malformed; then one split inside a Chinese character.
    peer->write("Controller|type:refresh$bad:piece$Controller|type:lock$");
    const std::string zhong = "中";
    peer->write("Controller|type:refresh,note:" + zhong.substr(0, 1));
    peer->write(zhong.substr(1) + "$Contr");
    peer->write("oller|type:close$");
    auto rest = readToEnd(*peer);
    EXPECT_NE(rest.find("Controller|type:close"), std::string::npos);
    auto human = std::dynamic_pointer_cast<server::HumanPlayer>(
        server.lastMatch() ? server.lastMatch()->player1 : nullptr);
    if (human) human->waitReceiveLoopEnded();

    auto log = drainLog();
    EXPECT_EQ(count(log, "[P1 -> server]  Controller|type:refresh$"), 1);
    EXPECT_EQ(count(log, "[P1 -> server]  Controller|type:lock$"), 1);
    EXPECT_EQ(count(log, "server caught Error from message bad:piece"), 1);
    EXPECT_EQ(count(log, "[P1 -> server]  Controller|type:refresh,note:中$"), 1);
    EXPECT_EQ(count(log, "[P1 -> server]  Controller|type:close$"), 1);
}

TEST_F(SocketMatch, APeerThatNeverEndsAMessageLosesItsSeat) {
    net::BotServerSocket server(botSettings());
    auto peer = seatRawPeer(server);
    ASSERT_TRUE(peer);
    auto game = server.lastMatch();
    ASSERT_TRUE(game);
    auto human = std::dynamic_pointer_cast<server::HumanPlayer>(game->player1);
    ASSERT_TRUE(human);

    peer->write("Controller|type:refresh,junk:" + std::string(70000, 'x'));
    readToEnd(*peer);  // the server closes the connection
    human->waitReceiveLoopEnded();
    EXPECT_TRUE(game->isDestroyed());
}

// The loading time limit runs on the pulse timer: a client that connects but never loads its battle
// scene is told "close" once the limit's seconds have gone by, and nothing else happens before.
TEST_F(SocketMatch, AClientThatNeverLoadsIsClosedByTheLoadersTimeLimit) {
    auto processClock = std::make_shared<engine::ManualClock>();
    engine::setClock(processClock);
    auto pulses = std::make_shared<PulseTimer>();  // its thread pulses on the process clock
    processClock->waitForSleepers(1);              // its first pass is over: every later one is ours
    std::mutex m;
    std::condition_variable cv;
    int passes = 0;
    pulses->AddPulseAction(Delegate<>::keyed(this, "count", [&] {
        std::lock_guard<std::mutex> lk(m);
        ++passes;
        cv.notify_all();
    }));
    auto settings = botSettings();
    settings.clock = std::make_shared<engine::RealClock>();
    settings.match.pulses = pulses;
    {
        net::BotServerSocket server(settings);
        std::string seen;
        auto peer = seatRawPeer(server, &seen);
        ASSERT_TRUE(peer);
        auto game = server.lastMatch();
        ASSERT_TRUE(game);
        // The first step has gone out and the opponent has answered it: the limit counts from here.
        readUntil(*peer, "waitingPrepared$", seen);
        {
            auto lk = game->lock();
        }  // the step (and the opponent's answer inside it) holds the match until done
        // One second at a time, each pass over before the next second starts.
        int seconds = 0;
        while (seconds < 2 * server::GameLoader::kStepLimit) {
            processClock->waitForSleepers(1);
            if (!game->loader->isPulsing()) break;
            int before;
            {
                std::lock_guard<std::mutex> lk(m);
                before = passes;
            }
            processClock->advanceMs(1000);
            ++seconds;
            waitUntil(m, cv, [&] { return passes > before; });
        }
        EXPECT_EQ(seconds, server::GameLoader::kStepLimit);
        EXPECT_NE(readUntil(*peer, "Controller|type:close$").find("Controller|type:close$"),
                  std::string::npos);
        EXPECT_FALSE(game->isGameStarted());
    }
    pulses.reset();
    engine::setClock(std::make_shared<engine::RealClock>());
}
