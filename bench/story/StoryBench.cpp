// The overlay's tick with 200 steps queued, and the frame time at 1280 by 720 under the offscreen
// driver (SDL's software renderer), drawing included, of the story's screens from the shipped
// templates and the generated pictures: the story window, the chapter page, the chapter-1 map, the
// level description over it, and the overlay's highlight over the chapter page.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "client/ClientRegistry.h"
#include "core/EventCenter.h"
#include "core/Loom.h"
#include "core/Singleton.h"
#include "data/TempDataFolder.h"
#include "engine/Clock.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/Ui.h"
#include "engine/sdl/SdlBackend.h"
#include "story/AllChapters.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelDescription.h"
#include "story/StoryDialogue.h"
#include "story/StoryServices.h"
#include "story/levels/StoryLevels.h"
#include "ui/AudioController.h"
#include "ui/ResourceLoader.h"
#include "ui/UIManager.h"

namespace {

// 0: a tap wait heads the queue; 1: the same after the game's end, with no game-end step queued (the
// release looks for one on every tick).
void BM_OverlayTickWith200Steps(benchmark::State& state) {
    Singleton<DialogueQueue>::Reset();
    auto& q = DialogueQueue::Instance();
    const bool over = state.range(0) == 1;
    q.setRelease([over] { return over; });
    auto tap = DialogueQueue::newFlag();
    q.addWaiting(tap, 0);
    for (int i = 1; i < 200; ++i) q.addAction([] {}, i % 2 ? 0 : 10);
    for (auto _ : state) q.tick();
    state.counters["queued"] = double(q.size());
    Singleton<DialogueQueue>::Reset();
}
BENCHMARK(BM_OverlayTickWith200Steps)->Arg(0)->Arg(1);

enum Screen { Story, Chapters, Map, Description, Overlay };

void BM_StoryScreenFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto clock = std::make_shared<engine::ManualClock>();
    engine::setClock(clock);
    engine::EngineLog::setEchoToStderr(false);
    client::registerClientClasses();
    registerStoryLevels();
    TempDataFolder data;
    engine::Engine e(clock);
    e.createObject("Loom")->addComponent<Loom>();
    EventCenter::Instance().Clear();
    UIManager::ResetForTests();
    AudioController::ResetForTests();
    Singleton<DialogueQueue>::Reset();
    {
        engine::sdl::BackendOptions o;
        o.window.hidden = true;
        o.sound = false;
        std::string error;
        auto backend = engine::sdl::SdlBackend::open(e, o, &error);
        if (!backend) {
            state.SkipWithError(error.c_str());
            return;
        }
        auto& ui = UIManager::Instance();
        switch (static_cast<Screen>(state.range(0))) {
            case Story: {
                auto* s = ui.GetWindow<StoryDialogue>();
                ui.ShowWindow<StoryDialogue>();
                for (auto [img, name] :
                     {std::pair{s->m_imgCharacter1, "The_Light"}, std::pair{s->m_imgCharacter2, "The_Yue"}}) {
                    img->setSprite(ResourceLoader::LoadImage("Characters", name));
                    img->node()->setLocalScale(1.0);
                }
                s->m_textName1->setText("耀");
                s->m_textName2->setText("月");
                s->m_textDialogue->setText("[月] 听说明天城里要铸造一千枚星币，机会难得。");
                break;
            }
            case Chapters:
                ui.ShowWindow<AllChapters>();
                break;
            case Map:
            case Description:
                ui.ShowWindow<LevelChooseInC1>();
                e.runFrames(1);
                if (state.range(0) == Description) {
                    auto* icon = ui.FindWindow<LevelChooseInC1>()->instance()->find("Level1_1");
                    ui.GetWindow<LevelDescription>()->setLevel(icon->getComponent<LevelIcon>());
                    ui.ShowWindow<LevelDescription>();
                }
                break;
            case Overlay: {
                ui.ShowWindow<AllChapters>();
                auto* d = ui.GetWindow<Dialogue>();
                e.runFixedSteps(42);
                d->PrepareScript([](Dialogue& o) {
                    o.moveDialogue(451, -21);
                    o.ShowBlocker();
                    o.lighting(-720, 380, 380, 400);
                    o.ShowDialogue("The_Yue");
                    o.talk("这是【第一章】——点击这里开始你的冒险。");
                });
                d->RunScript();
                break;
            }
        }
        e.runFixedSteps(80);
        for (auto _ : state) {
            e.runFrames(1);
            backend->draw();
            backend->present();
        }
        state.counters["drawn"] = double(engine::collectDrawList(e).size());
        if (const char* shot = std::getenv("QUORVANE_BENCH_SHOT")) backend->window().savePng(shot);
    }
    UIManager::ResetForTests();
    Singleton<DialogueQueue>::Reset();
    EventCenter::Instance().Clear();
    storyServices() = StoryServices{};
}
// The story window, the chapter page, the chapter-1 map, the description over it, the overlay.
BENCHMARK(BM_StoryScreenFrame)->DenseRange(Story, Overlay)->Unit(benchmark::kMillisecond);

}  // namespace
