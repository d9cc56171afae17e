// Chapter 2 and Level 3-1: whole simulated battles per second of each level with its shipped file
// and its real rule pack (the rules server's test harness, a scripted player, the level's computer
// opponent, every pause at once), and the drawn frame at 1280 by 720 of the two new screens: a
// choose-one round of three card tiles, and the travel window under its notice.

#include <benchmark/benchmark.h>

#include "common/DrawnScreen.h"

#include <memory>
#include <string>
#include <vector>

#include "MatchHarness.h"
#include "ShippedLevels.h"
#include "ShippedMatch.h"
#include "core/GameApp.h"
#include "core/Singleton.h"
#include "server/ServerGameDataManager.h"
#include "server/ai/AIEnemy.h"
#include "story/ChooseOneController.h"
#include "story/ChooseOneUI.h"
#include "story/TravelChapterUI.h"
#include "story/levels/StoryLevels.h"
#include "ui/UIManager.h"

namespace {

void BM_ChapterTwoBattle(benchmark::State& state) {
    const shipped::Level& level = shipped::chapterTwo()[static_cast<size_t>(state.range(0))];
    state.SetLabel(level.name);
    TempDataFolder data;
    const cardtest::ShippedNumbers numbers;
    std::ifstream in(std::filesystem::path(QUORVANE_ASSETS_DIR) / "Story" /
                     (std::string(level.name) + ".json"));
    auto d = std::make_shared<const LevelData>(parseLevelData(nlohmann::json::parse(in), level.name));
    server::AIEnemy opponent(d->opponent.hero, d->opponent.life);
    for (auto& [c, n] : d->opponent.cards) opponent.addMinors(c, n);
    uint64_t seed = 1;
    long long rounds = 0, wins = 0;
    for (auto _ : state) {
        harness::Options o;
        o.seed = seed++;
        o.againstBot = true;
        o.transcript = false;
        o.deck1 = shipped::collectionDeck();
        o.hero1 = "The_Light";
        harness::MatchHarness h(o);
        cardtest::startShipped(h, numbers, level.pack(d), opponent, 50'000'000);
        if (!h.run([&] { return h.c1->finalSeen; }, 2'000'000)) state.SkipWithError("a battle did not end");
        rounds += h.c1->roundEnds;
        wins += h.game->dataManager->getHealth(false) <= 0;
        h.closeFrom(true);
        h.run();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["battles/s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["rounds"] = static_cast<double>(rounds) / n;
    state.counters["won"] = static_cast<double>(wins) / n;
}
BENCHMARK(BM_ChapterTwoBattle)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

enum Screen { ChooseOne, Travel };

void BM_ChooseOneAndTravelFrame(benchmark::State& state) {
    registerStoryLevels();
    DrawnScreen d;
    if (!d.ready(state)) return;
    auto& ui = UIManager::Instance();
    if (state.range(0) == ChooseOne) {
        Singleton<ChooseOneController>::Reset();
        ChooseOneController::Instance().AddRound(
            {ChooseItem("III_ZuZhouShi", 1), ChooseItem("IV_LingHunShuFuZhe", 1), ChooseItem("V_YanBao", 1)},
            true, 3);
        ui.ShowWindow<ChooseOneUI>();
    } else {
        GameApp::ran.setSeed(1);           // a new run's path, the same every time
        ui.ShowWindow<TravelChapterUI>();  // with the notice over it
    }
    d.frames(state);
}
// A choose-one round of three cards; the travel window under its notice.
BENCHMARK(BM_ChooseOneAndTravelFrame)->DenseRange(ChooseOne, Travel)->Unit(benchmark::kMillisecond);

}  // namespace
