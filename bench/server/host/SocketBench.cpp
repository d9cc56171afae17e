// Over loopback, in one run: the round trip of one "Controller" request through the client socket
// and a live match (request, dispatch under the match lock, reply, client dispatch) beside a raw TCP
// ping-pong of the same bytes; and whole matches per second between two socket clients through the
// local-network host, with every pause of the match on a clock that never waits. Also the parse of
// one message of thousands of entries, which any peer may send.

#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>

#include "AiTestKit.h"
#include "SocketKit.h"
#include "core/Log.h"
#include "server/GamePacks.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/host/BotServerSocket.h"
#include "server/host/MainServerSocket.h"

namespace {

constexpr const char* kRequest = "Controller|type:lock$";
constexpr const char* kReply = "MinorPool|type:lock,value:True,isP1:True$";

// Counts the replies to the shop-lock toggle.
class LockReplies final : public MessageListener {
  public:
    std::string Identity() const override { return "MinorPool"; }
    void onMessageReceived(const Message& m) override {
        if (m.get("type") == std::optional<std::string>("lock")) ++count;
    }
    std::atomic<long> count{0};
};

void drainLogEvery(benchmark::State&) {
    LogSink::instance().drain();
}

void BM_ControllerRoundTripThroughTheSockets(benchmark::State& state) {
    auto settings = sockkit::botSettings();
    net::BotServerSocket server(settings);
    server::AIEnemy enemy("T_Hero", 20, testcards::registry());
    enemy.addMinors("T_Fighter", 8);
    server.loadData(enemy.getAIPlayer(), std::make_shared<server::DefaultPack>());
    // A client that loads the match and then only toggles its shop lock.
    sockkit::ProtocolClient client(std::vector<std::string>(8, "T_Striker"), "", false);
    LockReplies replies;
    client.socket.registerMessageListener(&replies);
    client.connect(server.boundPort());
    while (true) {
        auto got = client.received();
        if (std::find(got.begin(), got.end(), "Controller|type:gameStart$") != got.end()) break;
        std::this_thread::yield();
    }
    long expected = 0;
    for (auto _ : state) {
        client.socket.send(Message(kRequest));
        ++expected;
        while (replies.count.load() < expected) {
        }
        if (expected % 1000 == 0) drainLogEvery(state);
    }
    client.socket.unregisterMessageListener(&replies);
    LogSink::instance().drain();
}
BENCHMARK(BM_ControllerRoundTripThroughTheSockets)->UseRealTime();

void BM_RawTcpPingPongOfTheSameBytes(benchmark::State& state) {
    auto listener = net::TcpSocket::listen("127.0.0.1", 0, 1, nullptr);
    auto client = net::TcpSocket::create(nullptr);
    std::thread echo([&] {
        auto conn = listener->accept(nullptr);
        std::string in;
        while (conn->read(in, -1) == net::TcpSocket::Io::Data) {
            size_t end;
            while ((end = in.find('$')) != std::string::npos) {
                in.erase(0, end + 1);
                conn->write(kReply);
            }
        }
    });
    client->connect("127.0.0.1", listener->localPort(), nullptr);
    std::string in;
    for (auto _ : state) {
        client->write(kRequest);
        in.clear();
        while (in.find('$') == std::string::npos) client->read(in, -1);
    }
    client->shutdown();
    echo.join();
}
BENCHMARK(BM_RawTcpPingPongOfTheSameBytes)->UseRealTime();

void BM_WholeMatchesBetweenTwoSocketClients(benchmark::State& state) {
    net::MainServerSocket host(sockkit::hostSettings());
    host.OpenServer();
    const int port = host.waitForPort();
    size_t matches = 0;
    for (auto _ : state) {
        sockkit::ProtocolClient a(std::vector<std::string>(12, "T_Fighter"), "", false);
        sockkit::ProtocolClient b(std::vector<std::string>(12, "T_Striker"), "", false);
        a.connect(port);
        if (!host.waitForQueued(1, sockkit::kGuard)) state.SkipWithError("the first was never queued");
        b.connect(port);
        if (!host.waitForMatches(++matches, sockkit::kGuard)) state.SkipWithError("no match started");
        if (!a.waitFinal() || !b.waitFinal()) state.SkipWithError("a match did not end");
        LogSink::instance().drain();
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeMatchesBetweenTwoSocketClients)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A peer's message of n entries (distinct keys), parsed as a human player's receive loop parses it.
void BM_ParseAMessageOfManyEntries(benchmark::State& state) {
    std::string text = "Attach|";
    for (long i = 0; i < state.range(0); ++i) text += (i ? ",k" : "k") + std::to_string(i) + ":v";
    text += "$";
    for (auto _ : state) benchmark::DoNotOptimize(Message(text));
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_ParseAMessageOfManyEntries)->RangeMultiplier(4)->Range(375, 6000)->Complexity();
