// The battle display: the "pack" display step (18 cells laid, their terrains recorded as discovered
// for the first time), and the frame time at 1280 by 720 under the offscreen driver (SDL's software
// renderer), drawing included, of the battle scene in preparation.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "client/ChessBoard.h"
#include "client/ClientController.h"
#include "client/ClientRegistry.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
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
#include "ui/AudioController.h"
#include "ui/UIManager.h"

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

void BM_BattleFrame(benchmark::State& state) {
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
    b.eng->runFrames(60);
    for (auto _ : state) {
        b.eng->runFrames(1);
        backend->draw();
        backend->present();
    }
    state.counters["drawn"] = double(engine::collectDrawList(*b.eng).size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
