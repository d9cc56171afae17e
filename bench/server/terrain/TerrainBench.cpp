// Whole matches between two scripted people on every cell of one terrain group, and one damage
// through a card carrying a curse, a shield and a shelter; giving and taking back one buff.

#include <benchmark/benchmark.h>

#include "LayTerrain.h"
#include "MatchHarness.h"
#include "core/Log.h"
#include "data/TempDataFolder.h"
#include "engine/Random.h"
#include "server/GameController.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"
#include "server/buffs/Curse.h"
#include "server/buffs/PowerChange.h"
#include "server/buffs/Shield.h"
#include "server/terrain/TerrainRegistry.h"

namespace {

TempDataFolder& data() {
    static TempDataFolder d;
    return d;
}

harness::Options options(uint64_t seed) {
    harness::Options o;
    o.seed = seed;
    o.deck1 = o.deck2 = harness::repeat({"T_Fighter", "T_Brute", "T_Striker", "T_Cycler", "T_Pacifist"}, 3);
    return o;
}

void BM_WholeMatchOnTerrainGroup(benchmark::State& state) {
    data();
    const int group = static_cast<int>(state.range(0));
    uint64_t seed = 1;
    for (auto _ : state) {
        harness::MatchHarness h(options(seed++));
        h.pack->onLoaded = [&](server::GameController& g) { effects_test::layGroup(g, group, seed); };
        h.start();
        benchmark::DoNotOptimize(h.playToEnd());
    }
}
BENCHMARK(BM_WholeMatchOnTerrainGroup)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// A started match with one card of P1 on its cell (1, 1), laid with the terrain first (none: as drawn).
server::Minor* cardOnFirstCell(harness::MatchHarness& h, const char* terrain = nullptr) {
    h.start();
    h.run([&] { return h.game->isGameStarted(); });
    server::ServerGrid* cell = h.game->board->getGrid(1, 1, true);
    if (terrain) cell->setEnvironment(server::TerrainRegistry::getType(terrain));
    server::Minor* card = h.game->minorPool->summonSpecificCard("T_Brute", true);
    cell->enable();
    cell->setMinor(card);
    return card;
}

void BM_DamageThroughBuffs(benchmark::State& state) {
    data();
    harness::MatchHarness h(options(3));
    server::Minor* card = cardOnFirstCell(h, "SE_Shelter");
    server::buffs::Buff::give<server::Curse>(card, -1);
    server::buffs::Buff::give<server::Shield>(card, 1000000000, -1);
    for (auto _ : state) {
        card->Damage(nullptr, server::DamageType::Skill, 0);  // +1 by the curse, capped at 1, absorbed
        benchmark::DoNotOptimize(card->getcurrentHealth());
    }
}
BENCHMARK(BM_DamageThroughBuffs);

// Giving a buff to a card and taking it away again (the same buff object, as cells do).
void BM_GiveAndDisable(benchmark::State& state) {
    data();
    harness::MatchHarness h(options(4));
    server::Minor* card = cardOnFirstCell(h);
    auto power = std::make_shared<server::PowerChange>(1, server::BuffTag::Positive);
    for (auto _ : state) {
        power->setOwner(card);
        power->disableBuff();
    }
}
BENCHMARK(BM_GiveAndDisable);

}  // namespace
