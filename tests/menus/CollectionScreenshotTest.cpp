// The deck list, the card editor with a full page and its deck column, the filter window and the
// terrain book drawn under SDL's offscreen driver with their shipped templates and Chinese text.

#include "../ui/ScreenshotFixture.h"
#include "common/MenusFixture.h"
#include "engine/Controls.h"
#include "menus/CardEditMenu.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/EnvBookMenu.h"
#include "menus/MinorSearchFilter.h"
#include "menus/UserChooser.h"
#include "menus/common/DeckView.h"
#include "menus/common/MinorObject.h"

namespace menustest {
namespace {

using Screenshot = uitest::ScreenshotTest<MenusTest>;

TEST_F(Screenshot, CollectionHub) {
    ui().ShowWindow<CollectionMainMenu>();
    take("menus_collection_hub");
}

TEST_F(Screenshot, DeckList) {
    ui().ShowWindow<DeckEditMenu>();
    take("menus_deck_list");
}

TEST_F(Screenshot, CardEditorWithAFullPageAndTheDeckColumn) {
    DeckEditController::Instance().OpenDeck(GameDatabase::LoadDeck(1));
    ui().ShowWindow<CardEditMenu>();
    take("menus_card_editor");
}

TEST_F(Screenshot, FilterWindowOverTheEditor) {
    DeckEditController::Instance().OpenDeck(GameDatabase::LoadDeck(1));
    ui().ShowWindow<CardEditMenu>();
    ui().ShowWindow<MinorSearchFilter>();
    take("menus_search_filter");
}

TEST_F(Screenshot, TerrainBook) {
    GameDatabase::UnlockEnv(1);
    GameDatabase::UnlockEnv(3);
    ui().ShowWindow<EnvBookMenu>();
    take("menus_terrain_book");
}

TEST_F(Screenshot, HeroChooserOverTheDeckList) {
    for (int id : {42, 43, 45, 46, 47, 50, 56}) GameDatabase::UnlockUserCards(id);
    ui().ShowWindow<DeckEditMenu>();
    ui().ShowWindow<UserChooser>();
    eng->runFixedSteps(15);
    auto* c = ui().FindWindow<UserChooser>();
    tap(c->elements[2]->node());
    take("menus_hero_chooser");
}

TEST_F(Screenshot, DeckViewWithALargeCard) {
    auto* v = ui().GetWindow<DeckView>();
    v->loadDeck(GameDatabase::LoadDeck(1));
    ui().ShowWindow<DeckView>();
    eng->runFrames(1, 0);
    input().pointerPressCanvas(centreOf(v->lists[1]->instance()));
    eng->runFrames(1, 0);
    take("menus_deck_view");
}

}  // namespace
}  // namespace menustest
