// Start-up bootstrap on an installed data folder (same version), and what the deck editor reads.

#include <benchmark/benchmark.h>

#include <map>

#include "data/DeckMinorInfo.h"
#include "data/FileMgr.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"

static void BM_BootstrapSameVersion(benchmark::State& state) {
    TempDataFolder data;  // first start: everything installed
    for (auto _ : state) {
        state.PauseTiming();
        FileMgr::Shutdown();
        state.ResumeTiming();
        FileMgr::InitDatabase();
        benchmark::DoNotOptimize(GameDatabase::clientID.load());
    }
}
BENCHMARK(BM_BootstrapSameVersion)->Unit(benchmark::kMillisecond);

static void BM_FirstStart(benchmark::State& state) {
    for (auto _ : state) {
        TempDataFolder data;
        benchmark::DoNotOptimize(GameDatabase::clientID.load());
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

// Every card with its owned copies, as the deck editor lists them, in card order.
static void BM_DeckEditorCards(benchmark::State& state) {
    TempDataFolder data;
    GameDatabase::TreatGainCard();
    for (auto _ : state) {
        auto cards = GameDatabase::LoadMinors();
        std::map<int, int> own;
        for (auto& o : GameDatabase::LoadCards()) own[o.cardID] = o.amount;
        sortMinors(cards);
        std::vector<DeckMinorInfo> rows;
        rows.reserve(cards.size());
        for (auto& m : cards)
            if (m->Source() == "Classic") rows.emplace_back(m, own[m->ChessID()], 0);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_DeckEditorCards)->Unit(benchmark::kMicrosecond);

static void BM_LoadMinorById(benchmark::State& state) {
    TempDataFolder data;
    int id = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameDatabase::LoadMinor(id));
        id = id % 47 + 1;
    }
}
BENCHMARK(BM_LoadMinorById)->Unit(benchmark::kMicrosecond);
