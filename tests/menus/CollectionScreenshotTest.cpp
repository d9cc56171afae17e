// The deck list, the card editor with a full page and its deck column, the filter window and the
// terrain book drawn under SDL's offscreen driver with their shipped templates and Chinese text.

#include "../ui/ScreenshotFixture.h"
#include "common/CollectionFixture.h"
#include "engine/Controls.h"
#include "menus/CardEditMenu.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/EnvBookMenu.h"
#include "menus/MinorSearchFilter.h"
#include "menus/UserChooser.h"
#include "menus/common/DeckChooser.h"
#include "menus/common/DeckView.h"
#include "menus/common/MinorObject.h"

namespace menustest {
namespace {

using Screenshot = uitest::ScreenshotTest<CollectionTest>;
bool green(SDL_Color c) {
    return c.g > 200 && c.r < 100 && c.b < 100;
}

TEST_F(Screenshot, CollectionHub) {
    ui().ShowWindow<CollectionMainMenu>();
    take("menus_collection_hub");
    // The three entries' labels inside the deck-edit button's tour rectangle and its neighbours.
    EXPECT_GT(count({-640, -235, 240, 60}, white), 300);  // 卡组编辑
    EXPECT_GT(count({-80, -235, 240, 60}, white), 300);   // 地形图鉴
    EXPECT_GT(count({480, -235, 240, 60}, white), 300);   // 敬请期待
    EXPECT_GT(count({-250, 250, 500, 90}, gold), 300);    // the title
}

TEST_F(Screenshot, DeckList) {
    ui().ShowWindow<DeckEditMenu>();
    take("menus_deck_list");
    EXPECT_GT(count({-800, 80, 220, 40}, white), 100);    // the shipped deck's name on its tile
    EXPECT_GT(count({-830, -470, 300, 80}, white), 200);  // 创建卡组, inside the tour's rectangle
}

TEST_F(Screenshot, CardEditorWithAFullPageAndTheDeckColumn) {
    DeckEditController::Instance().OpenDeck(GameDatabase::LoadDeck(1));
    ui().ShowWindow<CardEditMenu>();
    take("menus_card_editor");
    // The name band of the first and the last tile's picture, a description, the first rows' names,
    // the count in green, the deck's name in its field.
    EXPECT_GT(count({-850, 275, 200, 30}, white), 60);
    EXPECT_GT(count({100, -155, 200, 30}, white), 60);
    EXPECT_GT(count({-860, 150, 220, 50}, white), 40);
    EXPECT_GT(count({420, 200, 400, 80}, white), 150);
    EXPECT_GT(count({590, 312, 60, 36}, green), 60);
    EXPECT_GT(count({600, 410, 300, 60}, white), 100);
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
    EXPECT_GT(count({-560, 80, 140, 35}, white), 60);   // 森林 under a discovered tile
    EXPECT_EQ(count({-860, 80, 140, 35}, white), 0);    // an undiscovered one's name stays dim
    EXPECT_GT(count({330, 258, 460, 34}, white), 150);  // the description pane's first line
}

TEST_F(Screenshot, HeroChooserOverTheDeckList) {
    for (int id : {42, 43, 45, 46, 47, 50, 56}) GameDatabase::UnlockUserCards(id);
    ui().ShowWindow<DeckEditMenu>();
    ui().ShowWindow<UserChooser>();
    eng->runFixedSteps(15);
    auto* c = ui().FindWindow<UserChooser>();
    tap(c->elements[2]->node());
    take("menus_hero_chooser");
    EXPECT_GT(count({300, 395, 230, 30}, gold), 100);   // 选择核心角色
    EXPECT_GT(count({625, 330, 60, 36}, gold), 300);    // the marker beside the chosen slot
    EXPECT_GT(count({520, -470, 220, 70}, white), 80);  // 确定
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

TEST_F(Screenshot, DeckChooserWithTwoDecks) {
    Decks d;
    d.Name = "第二卡组";
    d.Deckinfo = "5:2+";
    d.user_id = 42;
    GameDatabase::SaveDeck(d, true);
    ui().ShowWindow<DeckChooser>();
    eng->runFixedSteps(120);
    take("menus_deck_chooser");
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace menustest
