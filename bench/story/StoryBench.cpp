// The overlay's tick with 200 steps queued, and the frame time at 1280 by 720 under the offscreen
// driver (SDL's software renderer), drawing included, of the story's screens from the shipped
// templates and the generated pictures: the story window, the chapter page, the chapter-1 map, the
// level description over it, and the overlay's highlight over the chapter page; and the story window
// while its background fades in.

#include <benchmark/benchmark.h>

#include "common/DrawnScreen.h"

#include <chrono>
#include <string>

#include "core/Singleton.h"
#include "engine/Controls.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "story/AllChapters.h"
#include "story/Dialogue.h"
#include "story/DialogueQueue.h"
#include "story/LevelChooseInC1.h"
#include "story/LevelDescription.h"
#include "story/StoryDialogue.h"
#include "story/StoryServices.h"
#include "story/levels/StoryLevels.h"
#include "ui/BackGround.h"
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
    registerStoryLevels();
    Singleton<DialogueQueue>::Reset();
    {
        DrawnScreen d;
        if (!d.ready(state)) return;
        engine::Engine& e = *d.e;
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
                // The background fades in over 3.2 s when the story shows (64 steps of 50 ms): the
                // frame is timed once it stands.
                for (int i = 0; i < 2000 && BackGround::fadesRunning() > 0; ++i) e.runFrames(1);
                e.runFrames(5);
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
        d.frames(state);
    }
    Singleton<DialogueQueue>::Reset();
    storyServices() = StoryServices{};
}
// The story window, the chapter page, the chapter-1 map, the description over it, the overlay.
BENCHMARK(BM_StoryScreenFrame)->DenseRange(Story, Overlay)->Unit(benchmark::kMillisecond);

// The story window's frames while its background fades in (64 steps of 50 ms from the showing, the
// picture over the window's black at every alpha of the fade in turn); shown again (untimed) once a
// fade has ended.
void BM_StoryWindowFadingIn(benchmark::State& state) {
    Singleton<DialogueQueue>::Reset();
    {
        DrawnScreen d;
        if (!d.ready(state)) return;
        auto& ui = UIManager::Instance();
        ui.ShowWindow<StoryDialogue>();
        std::chrono::duration<double, std::milli> engineTime{0}, drawTime{0};
        for (auto _ : state) {
            if (BackGround::fadesRunning() == 0) {
                state.PauseTiming();
                ui.HideWindow<StoryDialogue>();
                d.e->runFrames(1);
                ui.ShowWindow<StoryDialogue>();
                state.ResumeTiming();
            }
            const auto t0 = std::chrono::steady_clock::now();
            d.e->runFrames(1);
            const auto t1 = std::chrono::steady_clock::now();
            d.backend->draw();
            d.backend->present();
            drawTime += std::chrono::steady_clock::now() - t1;
            engineTime += t1 - t0;
        }
        state.counters["engine_ms"] = engineTime.count() / double(state.iterations());
        state.counters["draw_ms"] = drawTime.count() / double(state.iterations());
        state.counters["drawn"] = d.drawn();
    }
    Singleton<DialogueQueue>::Reset();
    storyServices() = StoryServices{};
}
BENCHMARK(BM_StoryWindowFadingIn)->Unit(benchmark::kMillisecond);

}  // namespace
