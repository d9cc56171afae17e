// The terrain book: pages of eight, its page ends, the cover and the description of a tapped terrain,
// the picture fallback, unlock rows that name no terrain, and a terrain met after the first opening.

#include "common/CollectionFixture.h"
#include "engine/Controls.h"
#include "menus/CollectionMainMenu.h"
#include "menus/EnvBookController.h"
#include "menus/EnvBookMenu.h"
#include "menus/EnvCard.h"
#include "ui/widgets/AutoFitText.h"

namespace menustest {
namespace {

// Shows the terrain book, turns its pages and taps its cards, then compares the cards and the
// description pane with the database. Unlocks are read when the window is shown, so a test writes
// them before show(), or hides the book and shows it again.
class TerrainBook : public CollectionTest {
  protected:
    EnvBookMenu* show() { return showAndLayOut<EnvBookMenu>(); }
    static std::vector<EnvCard*> cards(EnvBookMenu* w) { return elementsOf<EnvCard>(w); }
    // Searches only the page now showing and gives nullptr for a terrain on another page, so turn
    // to the right page first.
    EnvCard* cardOf(EnvBookMenu* w, int envId) {
        for (EnvCard* c : cards(w))
            if (c->m_envData.envdata.EnvID == envId) return c;
        return nullptr;
    }
    static std::string pane(EnvBookMenu* w) { return w->m_fittextEnvDescription->text(); }
};

TEST_F(TerrainBook, ThirtySevenTerrainsMakeFivePagesAndThePageEndsDoNothing) {
    EnvBookMenu* w = show();
    ASSERT_EQ(w->m_showdatas.size(), 37u);
    EXPECT_EQ(w->m_textPageInfo->text, "1/5");
    tap(w->m_btnlastPage->node());
    EXPECT_EQ(w->m_page, 1);
    // 37 terrains at eight to a page give four full pages and a fifth with 5.
    const size_t expected[] = {8, 8, 8, 8, 5};
    for (int page = 1; page <= 5; ++page) {
        EXPECT_EQ(w->m_page, page);
        EXPECT_EQ(cards(w).size(), expected[page - 1]) << page;
        EXPECT_EQ(w->m_textPageInfo->text, std::to_string(page) + "/5");
        // EnvIDs start at 0 and have no gaps here, so page 3 opens with (3 - 1) * 8 = 16.
        EXPECT_EQ(cards(w).front()->m_envData.envdata.EnvID, (page - 1) * 8);  // ascending EnvID
        // Also pressed on page 5, where the fifth press must change nothing.
        tap(w->m_btnnextPage->node());
    }
    EXPECT_EQ(w->m_page, 5);  // the last page's next does nothing
    // The page survives hiding.
    ui().HideWindow<EnvBookMenu>();
    show();
    EXPECT_EQ(w->m_textPageInfo->text, "5/5");
}

TEST_F(TerrainBook, ATapShowsTheEffectOfADiscoveredTerrainAndAHintUnderTheCover) {
    GameDatabase::UnlockEnv(1);
    EnvBookMenu* w = show();
    EnvCard* met = cardOf(w, 1);
    EnvCard* unmet = cardOf(w, 2);
    ASSERT_TRUE(met && unmet);
    // m_itemEnable is the cover: active means the terrain has not been met yet.
    EXPECT_FALSE(met->m_itemEnable->activeSelf());
    EXPECT_TRUE(unmet->m_itemEnable->activeSelf());
    // Under the cover the name and the picture still show.
    EXPECT_EQ(unmet->m_textType->text, unmet->m_envData.envdata.Display);
    EXPECT_EQ(picture(unmet->m_imgEnvPic), "Image/Environments/" + unmet->m_envData.envdata.Name);

    // The undiscovered one is tapped first, so the second tap also proves that the effect replaces
    // the hint.
    tap(unmet->m_btnClickArea->node());
    EXPECT_EQ(pane(w), "你还没有见多这种地形哦~");
    tap(met->m_btnClickArea->node());
    const SmallEnv env = GameDatabase::LoadSmallEnv(1);
    EXPECT_EQ(pane(w), env.Display + "\n效果:\n" + env.Discription);
}

TEST_F(TerrainBook, AMissingPictureShowsNoEnvAndAnUnlockOfNoTerrainIsSkipped) {
    // A 38th terrain without a picture of its own. The page count stays at 5, as the last page
    // grows from 5 cards to 6.
    GameDatabase::m_envDataConnection()->exec(
        "INSERT INTO SmallEnv (EnvID, Name, Display, Discription, InGroup) VALUES (37, 'Nowhere', "
        "'无名之地', '没有效果。', 1)");
    // No SmallEnv row has the id 500, so this unlock matches nothing and must not stop the book
    // from loading.
    playerSql("INSERT INTO Unlock (UnlockedID, Type) VALUES (500, 'Env')");
    GameDatabase::UnlockEnv(37);
    EnvBookMenu* w = show();
    EXPECT_EQ(w->m_textPageInfo->text, "1/5");
    // Four presses lead from page 1 to page 5, where EnvID 37 is the last card.
    for (int i = 0; i < 4; ++i) tap(w->m_btnnextPage->node());
    EnvCard* nowhere = cardOf(w, 37);
    ASSERT_NE(nowhere, nullptr);
    EXPECT_EQ(picture(nowhere->m_imgEnvPic), "Image/Environments/NoEnv");
    EXPECT_FALSE(nowhere->m_itemEnable->activeSelf());
    int met = 0;
    for (const EnvData& e : w->m_showdatas) met += e.isunlocked;
    // Only terrain 37 counts as met; the row for 500 adds nothing to the list.
    EXPECT_EQ(met, 1);
}

TEST_F(TerrainBook, ATerrainMetAfterTheFirstOpeningShowsAtTheNext) {
    EnvBookMenu* w = show();
    // EnvID 3 is on the first page, so cardOf finds it without a page turn.
    EXPECT_TRUE(cardOf(w, 3)->m_itemEnable->activeSelf());
    ui().HideWindow<EnvBookMenu>();
    GameDatabase::UnlockEnv(3);  // a battle board showed it
    show();
    EXPECT_FALSE(cardOf(w, 3)->m_itemEnable->activeSelf());
    // The controller's own data has to change too, not just the card drawn from it.
    EXPECT_TRUE(EnvBookController::Instance().m_envdatas[3].isunlocked);
}

TEST_F(TerrainBook, SearchDoesNothingAndBackLeadsToTheHub) {
    EnvBookMenu* w = show();
    const std::string before = pane(w);
    tap(w->m_btnSearch->node());
    EXPECT_EQ(pane(w), before);
    EXPECT_EQ(cards(w).size(), 8u);
    tap(w->m_btnBack->node());
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(w->IsShowing());
    // The cards are gone once the window is left, while w itself remains valid.
    EXPECT_TRUE(cards(w).empty());
    EXPECT_TRUE(ui().FindWindow<CollectionMainMenu>()->IsShowing());
}

}  // namespace
}  // namespace menustest
