// A player's walk through the collection with the shipped templates and databases, every step a tap
// or a press through the engine's pointer events: the main menu's collection button, the hub, the deck list,
// the shipped deck in the editor (adds, a long press, removals, a new name, save), the deck opened again, the
// terrain book's pages and the way back to the main menu.

#include "common/CollectionFixture.h"
#include "engine/Controls.h"
#include "menus/CardEditMenu.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/DeckPack.h"
#include "menus/EnvBookMenu.h"
#include "menus/MainMenu.h"
#include "menus/SelectedCardShow.h"
#include "menus/Toolbar.h"
#include "menus/UserChooser.h"
#include "menus/common/MinorObject.h"
#include "ui/system/UserInfo.h"

namespace menustest {
namespace {

class CollectionFlow : public CollectionTest {
  protected:
    template <class T>
    T* showing() {
        T* w = ui().FindWindow<T>();
        return w && w->IsShowing() ? w : nullptr;
    }
    template <class T>
    T* element(UIComponent* owner, size_t index) {
        auto all = elementsOf<T>(owner);
        return index < all.size() ? all[index] : nullptr;
    }
    void tapThrough(engine::Node* n) {
        tap(n);
        ASSERT_TRUE(curtainDone());
        eng->runFrames(1, 0);
    }
};

TEST_F(CollectionFlow, HubDeckListEditorSaveReopenTerrainBookAndBack) {
    std::vector<int> detailsOpened;
    CardEditMenu::cardDetail().open = [&](const MinorDataPtr& md) { detailsOpened.push_back(md->ChessID()); };
    ui().ShowWindow<MainMenu>();  // with the top bar and the info bar
    eng->runFrames(1, 0);
    tapThrough(showing<MainMenu>()->m_btnMyCard->node());
    ASSERT_NE(showing<CollectionMainMenu>(), nullptr);
    EXPECT_EQ(showing<MainMenu>(), nullptr);
    EXPECT_EQ(showing<Toolbar>(), nullptr);
    EXPECT_NE(showing<UserInfo>(), nullptr);

    tapThrough(showing<CollectionMainMenu>()->m_btnGoToDeckEdit->node());
    auto* list = showing<DeckEditMenu>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(showing<UserInfo>(), nullptr);
    EXPECT_EQ(showing<CollectionMainMenu>(), nullptr);
    tapThrough(element<DeckPack>(list, 0)->m_btnClickArea->node());

    auto* editor = showing<CardEditMenu>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->m_inputDeckName->text(), "初始卡组");
    EXPECT_EQ(editor->m_count, 24);
    // The deck is full: two rows of 见习牧师 out, then one back in by a tap on its tile.
    tap(editor->m_rightComponents[0]->m_btnClickArea->node());
    tap(editor->m_rightComponents[0]->m_btnClickArea->node());
    EXPECT_EQ(editor->m_count, 22);
    MinorObject* priest = editor->m_leftComponents[0];
    ASSERT_EQ(priest->getData()->ChessID(), 1);
    EXPECT_EQ(priest->m_textAmount->text, "1/3");
    tap(priest->instance());
    EXPECT_EQ(priest->m_textAmount->text, "2/3");
    EXPECT_EQ(editor->m_count, 23);
    // A long press opens the detail window on the card and adds nothing.
    hold(editor->m_leftComponents[1]->instance(), 40);
    EXPECT_EQ(detailsOpened, std::vector<int>{2});
    EXPECT_EQ(editor->m_count, 23);
    // A new name.
    tap(editor->m_inputDeckName->node());
    for (int i = 0; i < 4; ++i) {
        input().tapKey(engine::Key::Backspace);
        eng->runFrames(1, 0);
    }
    input().typeText("旅途卡组");
    eng->runFrames(1, 0);
    tapThrough(editor->m_btnSave->node());

    ASSERT_EQ(showing<DeckEditMenu>(), list);
    EXPECT_EQ(element<DeckPack>(list, 0)->m_textDeckName->text, "旅途卡组");
    tapThrough(element<DeckPack>(list, 0)->m_btnClickArea->node());
    ASSERT_EQ(showing<CardEditMenu>(), editor);  // hidden by Save, shown again
    EXPECT_EQ(editor->m_inputDeckName->text(), "旅途卡组");
    EXPECT_EQ(editor->m_count, 23);
    EXPECT_EQ(DeckEditController::Instance().copiesInDeck(1), 2);
    tapThrough(editor->m_btnBack->node());
    tapThrough(showing<DeckEditMenu>()->m_btnBack->node());

    auto* hub = showing<CollectionMainMenu>();
    ASSERT_NE(hub, nullptr);
    tap(hub->m_btnGoToUnKnown->node());  // 敬请期待: nothing
    eng->runFrames(30);
    EXPECT_EQ(showing<CollectionMainMenu>(), hub);
    tapThrough(hub->m_btnGoToEnvList->node());
    auto* book = showing<EnvBookMenu>();
    ASSERT_NE(book, nullptr);
    tap(book->m_btnnextPage->node());
    tap(book->m_btnnextPage->node());
    EXPECT_EQ(book->m_textPageInfo->text, "3/5");
    tapThrough(book->m_btnBack->node());
    ASSERT_EQ(showing<CollectionMainMenu>(), hub);
    tapThrough(hub->m_btnLeave->node());
    EXPECT_EQ(showing<CollectionMainMenu>(), nullptr);
    EXPECT_NE(showing<UserInfo>(), nullptr);
    EXPECT_NE(showing<Toolbar>(), nullptr);
    EXPECT_NE(showing<MainMenu>(), nullptr);
    CardEditMenu::cardDetail() = {};
}

// The guided tour lights rectangles (top-left corner, width, height) where these controls must be.
TEST_F(CollectionFlow, TheTourRectanglesHoldTheControlsTheyPointAt) {
    const auto tour = [](double x, double y, double w, double h) { return engine::Rect{x, y - h, w, h}; };
    const auto inside = [](engine::Rect outer, engine::Rect r) {
        const double e = 0.5;  // rounding of the layout
        return r.x >= outer.x - e && r.y >= outer.y - e && r.xMax() <= outer.xMax() + e &&
               r.yMax() <= outer.yMax() + e;
    };
    ui().ShowWindow<CollectionMainMenu>();
    engine::Rect hubButton = ui().FindWindow<CollectionMainMenu>()->m_btnGoToDeckEdit->node()->worldRect();
    engine::Rect lit = tour(-763, -14, 479, 499);
    EXPECT_NEAR(hubButton.x, lit.x, 0.5);
    EXPECT_NEAR(hubButton.w, lit.w, 0.5);
    EXPECT_NEAR(hubButton.h, lit.h, 0.5);
    EXPECT_TRUE(inside(lit, hubButton));  // it fills the rectangle

    auto* list = showAndLayOut<DeckEditMenu>();
    EXPECT_TRUE(inside(tour(-901, -351, 431, 159), list->m_btnNewDeck->node()->worldRect()));
    auto* chooser = showAndLayOut<UserChooser>();
    eng->runFixedSteps(15);  // opened
    for (auto* slot : chooser->elements)
        EXPECT_TRUE(inside(tour(-134, 454, 1096, 885), slot->node()->worldRect()));
    ui().HideWindow<UserChooser>();

    DeckEditController::Instance().OpenDeck(GameDatabase::LoadDeck(1));
    auto* editor = showAndLayOut<CardEditMenu>();
    const engine::Rect cards = tour(-908, 488, 1268, 858);
    ASSERT_EQ(editor->m_leftComponents.size(), 8u);
    for (MinorObject* tile : editor->m_leftComponents)
        EXPECT_TRUE(inside(cards, tile->instance()->worldRect()));
    EXPECT_TRUE(inside(tour(309, 530, 636, 231), editor->m_inputDeckName->node()->worldRect()));
    EXPECT_TRUE(inside(tour(370, -328, 491, 205), editor->m_btnSave->node()->worldRect()));
    const engine::Rect column = editor->m_rectselectedCardList->parent()->worldRect();  // the mask
    EXPECT_NEAR(column.h, 10 * CardEditMenu::kRowHeight, 0.5);
    EXPECT_GE(column.y, -328);  // between the name and the save button
    EXPECT_LE(column.yMax(), 299);
}

}  // namespace
}  // namespace menustest
