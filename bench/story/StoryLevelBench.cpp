// A story level played from its map to its map again, headless and with every pause at zero: the
// fixture level's scene, a whole battle against the single-player server on a free port with its
// overlay, the result window and the scene's end, driven by the story responder of the tests.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "Pointer.h"
#include "StoryResponder.h"
#include "client/ClientController.h"
#include "client/ClientRegistry.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "client/GameQueue.h"
#include "core/EventCenter.h"
#include "core/Loom.h"
#include "core/Singleton.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "engine/Clock.h"
#include "engine/EngineLog.h"
#include "engine/Resources.h"
#include "net/MainClientSocket.h"
#include "server/TaskRunner.h"
#include "server/ai/AIEnemy.h"
#include "server/ai/AIPlayer.h"
#include "server/host/BotServerSocket.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelDescription.h"
#include "story/StoryBattle.h"
#include "story/StoryServices.h"
#include "story/levels/LevelData.h"
#include "story/levels/StoryLevels.h"
#include "ui/AudioController.h"
#include "ui/system/EcoController.h"
#include "ui/system/SystemRegistry.h"

namespace {

// Pauses move a virtual time and give the processor away for a moment.
class ZeroClock final : public engine::Clock {
  public:
    Duration now() const override { return Duration(now_.load()); }
    // Counts the pause as virtual time instead of waiting it out. The yield lets another thread
    // run, so a loop that sleeps until something changes does not keep the processor from the
    // thread it waits for.
    void sleepFor(Duration d) override {
        now_ += d.count();
        std::this_thread::yield();
    }

  private:
    // In nanoseconds or whatever Duration counts in; atomic, because the clock is installed for
    // the whole process and pauses can come from several threads at once.
    std::atomic<long long> now_{0};
};

void BM_FixtureLevelFromMapToMap(benchmark::State& state) {
    // Two clocks are at work: this manual one belongs to the engine and its frames, while the
    // ZeroClock installed next answers the pauses made through the process's clock.
    auto frames = std::make_shared<engine::ManualClock>();
    engine::setClock(std::make_shared<ZeroClock>());
    engine::EngineLog::setEchoToStderr(false);
    registerUiSystemClasses();
    client::registerClientClasses();
    registerStoryLevels();
    auto roots = engine::ResourceStore::defaultRoots();
    // The fixture folder goes in front of the default roots, which stay in the list for everything
    // the fixture does not bring. Level data read under the former roots is forgotten right after
    // the switch.
    roots.insert(roots.begin(), std::string(QUORVANE_SOURCE_DIR) + "/tests/fixtures/story");
    engine::resources().setRoots(roots);
    forgetLevelData();
    TempDataFolder data;
    {
        // The inner block ends the engine, the socket and the server before the temporary folder
        // and the process's clock go away.
        engine::Engine e(frames);
        e.createObject("Loom")->addComponent<Loom>();
        EventCenter::Instance().Clear();
        UIManager::ResetForTests();
        AudioController::ResetForTests();
        net::ClientSettings cs;
        cs.clock = std::make_shared<engine::ManualClock>(true);
        cs.version = [] { return GameDatabase::version; };
        auto socket = std::make_unique<net::MainClientSocket>(cs);
        // Only a raw pointer is handed over; the unique_ptr here stays the owner. It is set before
        // the ClientController is made anew, and taken back at the end of the block while the
        // socket still exists.
        client::setSocketForTests(socket.get());
        Singleton<client::GameDataManager>::Reset();
        client::GameQueue::Instance().resetForTests();
        client::ClientController::resetForTests();
        Singleton<client::ClientController>::Reset();
        client::ClientController::Instance();
        Singleton<DialogueQueue>::Reset();
        Singleton<EcoController>::Reset();
        // Assigning a fresh StoryServices wipes every hook, so this must come before the two hooks
        // set below.
        storyServices() = StoryServices{};
        connectStoryToBattle();
        net::ServerSettings s = net::ServerSettings::singlePlayer();
        // Port 0 lets the system pick a free port; connectBattle asks boundPort() for the real
        // one.
        s.port = 0;
        s.clock = std::make_shared<engine::ManualClock>(true);
        s.match.clock = std::make_shared<engine::ManualClock>(true);
        s.match.tasks = std::make_shared<server::ThreadTaskRunner>();
        s.match.logTraffic = false;
        net::BotServerSocket server(s);
        // Both hooks refer to the local server, so the services are emptied again before the block
        // ends.
        storyServices().loadBattle = [&](const std::shared_ptr<server::AIEnemy>& ai,
                                         const std::shared_ptr<server::GamePacks>& pack) {
            server.loadData(ai->getAIPlayer(), pack);
        };
        storyServices().connectBattle = [&] { client::socket().ConnectTo("127.0.0.1", server.boundPort()); };
        auto& ui = UIManager::Instance();
        ui.InitWindow<GetObject>();
        ui.GetWindow<Dialogue>();
        // The dialogue overlay spends its first 42 fixed steps on its own set-up; running them
        // here keeps them out of the measured time.
        e.runFixedSteps(42);
        int frames0 = 0;
        for (auto _ : state) {
            ui.ShowWindow<LevelChooseInC1>();
            e.runFrames(1);
            uitest::click(e, ui.FindWindow<LevelChooseInC1>()->instance()->find("Level1_1"));
            uitest::click(e, ui.FindWindow<LevelDescription>()->m_btnStartFight->node());

            storytest::StoryResponder player(e);
            const long long before = e.frameCount();
            const size_t matches = server.matchesStarted();
            // Showing the map again is not enough: exactly one match must have started. With 3
            // matches before, the count must now be 4, so a level that skipped its battle or
            // fought twice is reported as an error.
            if (!player.playUntil([&] {
                    return storytest::storySettled() && ui.FindWindow<LevelChooseInC1>()->IsShowing();
                }) ||
                server.matchesStarted() != matches + 1) {
                state.SkipWithError(("the level did not end at its map: " + player.trail).c_str());
                // SkipWithError does not leave the loop by itself; the break does, and the
                // clean-up below still runs.
                break;
            }
            frames0 += static_cast<int>(e.frameCount() - before);
        }
        // The library divides this sum by the iterations: 9000 frames over 20 levels show as 450.
        // The matches counter is a plain total.
        state.counters["frames"] = benchmark::Counter(frames0, benchmark::Counter::kAvgIterations);
        state.counters["matches"] = double(server.matchesStarted());
        client::socket().close();
        server.close();
        UIManager::ResetForTests();
        storyServices() = StoryServices{};
        Singleton<DialogueQueue>::Reset();
        Singleton<EcoController>::Reset();
        client::setSocketForTests(nullptr);
    }
    EventCenter::Instance().Clear();
    engine::setClock(nullptr);
}
BENCHMARK(BM_FixtureLevelFromMapToMap)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
