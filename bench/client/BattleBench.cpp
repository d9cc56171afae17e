// The battle display: the "pack" display step (18 cells laid, their terrains recorded as discovered
// for the first time), and the frame time at 1280 by 720 under the offscreen driver (SDL's software
// renderer), drawing included, of the battle scene in preparation; one card message from the socket
// to the refreshed card view; a summon of 24 cards (the receive thread waiting for each); and a frame
// of the scene mid-fight with 18 cards on the boards, headless and drawn.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "client/ChessBoard.h"
#include "client/ChessGrid.h"
#include "client/ClientController.h"
#include "client/ClientRegistry.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
#include "client/Minor.h"
#include "client/MinorPool.h"
#include "core/EventCenter.h"
#include "core/Loom.h"
#include "data/GameDatabase.h"
#include "data/Sqlite.h"
#include "data/TempDataFolder.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlBackend.h"
#include "net/MainClientSocket.h"
#include "net/TcpSocket.h"
#include "ui/AudioController.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimationText.h"

namespace {

const char* const kPack =
    "GameData|type:pack,user1:The_Light,user2:The_White,health1:20,health2:15,gamemode:0,"
    "SE:NormalForest-AppleForest-ShrubForest-FireTree-ParasiticVine-IcyTree-AshForest-NormalMountain-"
    "IcyMountain,"
    "isP1:True";

// The battle scene over the shipped data, with the display's managers on an unconnected socket.
struct Battle {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    TempDataFolder data;
    std::unique_ptr<net::MainClientSocket> socket;
    std::unique_ptr<engine::Engine> eng;
    Battle() {
        engine::setClock(clock);
        engine::EngineLog::setEchoToStderr(false);
        client::registerClientClasses();
        eng = std::make_unique<engine::Engine>(clock);
        Loom::clearQueues();
        eng->createObject("Loom")->addComponent<Loom>();
        EventCenter::Instance().Clear();
        UIManager::ResetForTests();
        AudioController::ResetForTests();
        net::ClientSettings settings;
        settings.clock = std::make_shared<engine::ManualClock>(true);
        settings.version = [] { return GameDatabase::version; };
        socket = std::make_unique<net::MainClientSocket>(settings);
        client::setSocketForTests(socket.get());
        Singleton<client::GameDataManager>::Reset();
        Singleton<client::ClientController>::Reset();
        eng->loadScene("MainGame");
        eng->runFrames(2);
    }
    ~Battle() {
        UIManager::ResetForTests();
        eng.reset();
        client::setSocketForTests(nullptr);
        socket.reset();
        Loom::clearQueues();
        EventCenter::Instance().Clear();
    }
    void forgetDiscoveredTerrain() {
        GameDatabase::m_playerDataConnection()->exec("DELETE FROM Unlock WHERE Type = 'Env'");
    }
    // A raw server on loopback that identifies the display's socket; what it writes arrives on the
    // socket's receive thread.
    std::shared_ptr<net::TcpSocket> listener, peer;
    void connect() {
        listener = net::TcpSocket::listen("127.0.0.1", 0, 4, nullptr);
        socket->ConnectTo("127.0.0.1", listener->localPort());
        peer = listener->accept(nullptr);
        peer->write("Identify|available:check$");
        std::string got;
        while (got.find('$') == std::string::npos && peer->read(got, 1000) == net::TcpSocket::Io::Data) {
        }
        peer->write("Identify|available:1$");
        while (!socket->isConnected()) std::this_thread::yield();
    }
    // A message from the server handled on this thread as the receive thread would.
    void tell(const std::string& text) {
        const Message m(text);
        for (const auto& l : socket->getListenerList(m.getIdentity())) l->onMessageReceived(m);
    }
    // Frames of one fixed step until the condition holds.
    template <class P>
    void pumpUntil(P done) {
        while (!done()) {
            eng->runFixedSteps(1);
            std::this_thread::yield();
        }
    }
    // The 18 cells each with a card, shown, as at a fight's start (the shop strip away).
    void midFight() {
        client::ClientController::isGaming = true;
        auto* pool = client::MinorPool::minorPool();
        auto* board = client::ChessBoard::inst();
        const char* classes[] = {"I_ShiXiSheng", "I_ShiXiMuShi",   "I_HuoHuaFaZhang",
                                 "II_TanSuoZhe", "III_JingHuaShi", "IV_CaiJueZhe"};
        int uuid = 100, k = 0;
        for (bool own : {true, false})
            for (client::ChessGrid* cell : board->GetGridsOnOneSide(own)) {
                pool->summonOne(std::string(classes[k % 6]) + "-" + std::to_string(uuid), k);
                cell->placeNow(client::Minor::getMinorChess(std::to_string(uuid)), true);
                ++uuid, ++k;
            }
        tell("Controller|type:roundStart");
        eng->runFrames(60);
    }
    // Keeps the fight going on screen: attacks, damage, heals and actions for the display queue.
    void queueFightMessages(int n) {
        const char* kinds[] = {"attack,target:{t}", "damaged,count:2,damagetype:attack",
                               "update,power:3,health:4,cooldown:1", "action", "heal,count:1"};
        for (int i = 0; i < n; ++i) {
            std::string m =
                std::string("Minor|type:") + kinds[i % 5] + ",uuid:" + std::to_string(100 + (i * 7) % 18);
            if (auto at = m.find("{t}"); at != std::string::npos)
                m.replace(at, 3, std::to_string(100 + (i * 5 + 9) % 18));
            tell(m);
        }
    }
};

void BM_PackStep(benchmark::State& state) {
    Battle b;
    const Message pack(kPack);
    auto& data = client::GameDataManager::Instance();
    for (auto _ : state) {
        state.PauseTiming();
        b.forgetDiscoveredTerrain();
        state.ResumeTiming();
        data.handle(pack);
    }
    state.counters["cells"] = 2.0 * client::ChessBoard::kCellsPerSide;
}
BENCHMARK(BM_PackStep)->Unit(benchmark::kMillisecond);

// The same step once every terrain is known: what the terrain book's records cost.
void BM_PackStepKnownTerrain(benchmark::State& state) {
    Battle b;
    const Message pack(kPack);
    auto& data = client::GameDataManager::Instance();
    data.handle(pack);
    for (auto _ : state) data.handle(pack);
}
BENCHMARK(BM_PackStepKnownTerrain)->Unit(benchmark::kMillisecond);

// One "update" of a card from the socket's receive thread to the card view that shows the new health.
void BM_MinorUpdateToView(benchmark::State& state) {
    Battle b;
    b.connect();
    b.midFight();
    client::Minor* card = client::Minor::getMinorChess("100");
    auto* health = card->node()->findDeep("health")->getComponent<AnimationText>();
    int value = 5;
    for (auto _ : state) {
        const std::string text = std::to_string(++value % 50 + 1);
        client::GameQueue::Instance().resetForTests();
        b.peer->write("Minor|type:update,uuid:100,power:1,health:" + text + ",cooldown:1$");
        b.pumpUntil([&] { return health->text() == text; });
    }
    client::ClientController::isGaming = false;
}
BENCHMARK(BM_MinorUpdateToView)->Unit(benchmark::kMicrosecond);

// A summon of 24 cards: each made on the main thread while the receive thread waits for it.
void BM_Summon24Cards(benchmark::State& state) {
    Battle b;
    b.connect();
    std::string list;
    for (int i = 0; i < 24; ++i) list += "I_ShiXiSheng-" + std::to_string(100 + i) + " ";
    for (auto _ : state) {
        b.peer->write("MinorPool|type:summon,list:" + list + "$");
        b.pumpUntil([] { return client::Minor::liveCount() == 24; });
        state.PauseTiming();
        client::ClientController::isGaming = true;  // so the cards' objects go
        std::vector<client::Minor*> cards;
        for (auto& child : client::MinorPool::minorPool()->node()->children())
            if (auto* m = child->getComponent<client::Minor>()) cards.push_back(m);
        for (auto* m : cards) m->destroy();
        b.eng->runFrames(1);
        client::ClientController::isGaming = false;
        state.ResumeTiming();
    }
    state.counters["cards"] = 24;
}
BENCHMARK(BM_Summon24Cards)->Unit(benchmark::kMillisecond);

// A frame mid-fight with 18 cards on the boards and the display queue busy, without drawing.
void BM_MidFightFrameHeadless(benchmark::State& state) {
    Battle b;
    b.midFight();
    b.queueFightMessages(4000);
    for (auto _ : state) b.eng->runFrames(1);
    state.counters["cards"] = double(client::Minor::liveCount());
    client::ClientController::isGaming = false;
}
BENCHMARK(BM_MidFightFrameHeadless)->Unit(benchmark::kMillisecond);

// Frames drawn at 1280 by 720 under the offscreen driver, after a set-up of the scene.
void drawnFrames(benchmark::State& state, const std::function<void(Battle&)>& setUp) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Battle b;
    engine::sdl::BackendOptions o;
    o.window.hidden = true;  // 1280 by 720
    o.sound = false;
    std::string error;
    auto backend = engine::sdl::SdlBackend::open(*b.eng, o, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    client::GameDataManager::Instance().handle(Message(kPack));
    setUp(b);
    for (auto _ : state) {
        b.eng->runFrames(1);
        backend->draw();
        backend->present();
    }
    state.counters["drawn"] = double(engine::collectDrawList(*b.eng).size());
    state.counters["cards"] = double(client::Minor::liveCount());
    client::ClientController::isGaming = false;
}

// The scene in preparation without cards.
void BM_BattleFrame(benchmark::State& state) {
    drawnFrames(state, [](Battle& b) { b.eng->runFrames(60); });
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

// The mid-fight frame drawn.
void BM_MidFightFrameDrawn(benchmark::State& state) {
    drawnFrames(state, [](Battle& b) {
        b.midFight();
        b.queueFightMessages(4000);
    });
}
BENCHMARK(BM_MidFightFrameDrawn)->Unit(benchmark::kMillisecond);

// Preparation drawn with six affordable offers glowing in the shop strip and two cards on the board.
void BM_PreparationWithShopDrawn(benchmark::State& state) {
    drawnFrames(state, [](Battle& b) {
        client::ClientController::isGaming = true;
        client::GameDataManager::Instance().p1Coin = 9;
        auto* pool = client::MinorPool::minorPool();
        std::string offer;
        for (int i = 0; i < 8; ++i) {
            pool->summonOne("I_ShiXiSheng-" + std::to_string(100 + i), i);
            if (i < 6) offer += std::to_string(100 + i) + " ";
        }
        pool->refreshShop(Message::split(offer, ' '));
        auto* board = client::ChessBoard::inst();
        board->getGrid(1, 1, true)->placeNow(client::Minor::getMinorChess("106"), true);
        board->getGrid(1, 2, true)->placeNow(client::Minor::getMinorChess("107"), true);
        b.eng->runFrames(60);
    });
}
BENCHMARK(BM_PreparationWithShopDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
