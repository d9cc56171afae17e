// The card editor's performance rule, and the collection screens' drawn frames.
//
// - A removal refreshes the page's tiles in place (UpdatePage) instead of rebuilding them (the list
//   and LoadPage): both with the shipped deck open and every collectible card listed.
// - A filter change over every collectible card (the list read again, sorted, page 1 rebuilt).
// - Frame time at 1280 by 720 under the offscreen driver, drawing included, of each screen.

#include <benchmark/benchmark.h>

#include "common/DrawnScreen.h"
#include "data/GameDatabase.h"
#include "menus/CardEditMenu.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/EnvBookMenu.h"
#include "menus/MinorSearchFilter.h"
#include "menus/UserChooser.h"
#include "menus/common/DeckView.h"

namespace {

// The editor on the shipped deck with every collectible card listed.
CardEditMenu* openEditor() {
    DeckEditController::Instance().OpenDeck(GameDatabase::LoadDeck(1));
    auto& ui = UIManager::Instance();
    ui.ShowWindow<CardEditMenu>();
    auto* editor = ui.FindWindow<CardEditMenu>();
    editor->m_showall = true;
    editor->UpdateShowList();
    editor->LoadPage();
    return editor;
}

// 0: the refresh in place a removal makes; 1: the page rebuilt instead.
void BM_RemovalRefresh(benchmark::State& state) {
    DrawnScreen s;
    CardEditMenu* editor = openEditor();
    s.e->runFrames(1);
    const bool rebuild = state.range(0) == 1;
    for (auto _ : state) {
        if (rebuild) {
            editor->UpdateShowList();
            editor->LoadPage();
        } else {
            editor->UpdatePage();
        }
        s.e->runFrames(1);
    }
    state.counters["tiles"] = double(editor->m_leftComponents.size());
}
BENCHMARK(BM_RemovalRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FilterChangeOverEveryCollectibleCard(benchmark::State& state) {
    DrawnScreen s;
    CardEditMenu* editor = openEditor();
    auto& ui = UIManager::Instance();
    ui.ShowWindow<MinorSearchFilter>();
    auto* filter = ui.FindWindow<MinorSearchFilter>();
    filter->m_isShowAll = true;
    int i = 0;
    for (auto _ : state) {
        filter->m_dropdown = i % 6;
        filter->m_isAsc = (i / 6) % 2 == 0;
        filter->m_searchKey = i % 3 == 0 ? "见习" : "";
        EventCenter::Instance().EventTrigger(EventCenter::DECKEDIT_EVENT::FilterChange);
        s.e->runFrames(1);
        ++i;
    }
    state.counters["cards"] = double(DeckEditController::Instance().m_allminordatas.size());
    state.counters["tiles"] = double(editor->m_leftComponents.size());
}
BENCHMARK(BM_FilterChangeOverEveryCollectibleCard)->Unit(benchmark::kMicrosecond);

// 0 hub, 1 deck list, 2 card editor (8 tiles, 24 rows), 3 filter over the editor, 4 terrain book,
// 5 hero chooser over the deck list, 6 deck view.
void BM_CollectionScreenFrame(benchmark::State& state) {
    DrawnScreen s;
    auto& ui = UIManager::Instance();
    switch (state.range(0)) {
        case 0:
            ui.ShowWindow<CollectionMainMenu>();
            break;
        case 1:
            ui.ShowWindow<DeckEditMenu>();
            break;
        case 2:
            openEditor();
            break;
        case 3:
            openEditor();
            ui.ShowWindow<MinorSearchFilter>();
            break;
        case 4:
            ui.ShowWindow<EnvBookMenu>();
            break;
        case 5:
            for (int id : {42, 43, 45, 46, 47, 50, 56}) GameDatabase::UnlockUserCards(id);
            ui.ShowWindow<DeckEditMenu>();
            ui.ShowWindow<UserChooser>();
            break;
        case 6:
            ui.GetWindow<DeckView>()->loadDeck(GameDatabase::LoadDeck(1));
            ui.ShowWindow<DeckView>();
            break;
    }
    s.frames(state);
}
BENCHMARK(BM_CollectionScreenFrame)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
