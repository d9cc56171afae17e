// The deck list: paging, a new deck, opening a tile in the editor, deleting the last deck of a page,
// a deck whose hero has no card row, and the way back to the hub.

#include <regex>

#include "common/CollectionFixture.h"
#include "core/GameApp.h"
#include "engine/Controls.h"
#include "menus/CardEditMenu.h"
#include "menus/CollectionMainMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/DeckPack.h"
#include "ui/ConfirmBox.h"

namespace menustest {
namespace {

// Drives the deck list window by taps and reads back its page number, its tiles and the stored
// decks. The player starts with one shipped deck. The window reads the decks when it is shown, so
// a test adds its decks before show(), or hides the window and shows it again.
class DeckList : public CollectionTest {
  protected:
    // Adds decks named "D2", "D3", ... until the player has n.
    void decksUpTo(size_t n) {
        // Counts from the decks already stored, so calls build on each other: decksUpTo(8) saves
        // D2 to D8, and a later decksUpTo(9) adds just D9.
        for (size_t i = GameDatabase::LoadDecks(-1).size(); i < n; ++i) {
            Decks d;
            d.Name = "D" + std::to_string(i + 1);
            d.Deckinfo = "1:1+";
            GameDatabase::SaveDeck(d, true);
        }
    }
    DeckEditMenu* show() { return showAndLayOut<DeckEditMenu>(); }
    // A snapshot of the tiles on the current page. Take it again after a page turn, a new deck or
    // a deletion.
    static std::vector<DeckPack*> tiles(DeckEditMenu* w) { return elementsOf<DeckPack>(w); }
};

TEST_F(DeckList, EightDecksMakeOnePageAndANinthReachesPageTwoWithOneTile) {
    decksUpTo(8);
    DeckEditMenu* w = show();
    EXPECT_EQ(tiles(w).size(), 8u);
    tap(w->m_btnnextPage->node());
    // Eight decks fill page one exactly, so there is no empty second page to turn to.
    EXPECT_EQ(w->m_page, 1);
    EXPECT_EQ(tiles(w).size(), 8u);

    decksUpTo(9);
    ui().HideWindow<DeckEditMenu>();
    show();  // the list is read again at every showing
    tap(w->m_btnnextPage->node());
    EXPECT_EQ(w->m_page, 2);
    ASSERT_EQ(tiles(w).size(), 1u);
    EXPECT_EQ(tiles(w)[0]->m_textDeckName->text, "D9");
    // decksUpTo sets no user_id, so this is the picture for the default hero of a Decks.
    EXPECT_EQ(picture(tiles(w)[0]->m_imgMinor), "Image/Characters/The_White");
    tap(w->m_btnnextPage->node());
    EXPECT_EQ(w->m_page, 2);
}

TEST_F(DeckList, ANewDeckIsListedAtOnceEmptyWithItsHerosPicture) {
    DeckEditMenu* w = show();
    // A fixed seed makes the drawn number, and so the name, the same on every run.
    GameApp::ran.setSeed(3);
    const Decks d = w->CreateDeck(42);
    EXPECT_TRUE(std::regex_match(d.Name, std::regex("卡组[0-9]{4}")));
    // size() counts the bytes of the prefix, not its characters, so the cut falls right before the
    // four digits.
    const int number = std::stoi(d.Name.substr(std::string("卡组").size()));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9998);
    EXPECT_EQ(d.DeckSize, 24);
    EXPECT_NE(d.ID, 1);
    const Decks stored = GameDatabase::LoadDeck(d.ID);
    EXPECT_EQ(stored.Name, d.Name);
    EXPECT_EQ(stored.user_id, 42);
    EXPECT_TRUE(stored.getDeck().empty());
    // The window was not shown again in between: CreateDeck itself has to refresh the tiles.
    auto list = tiles(w);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->m_textDeckName->text, d.Name);
    EXPECT_EQ(picture(list[1]->m_imgMinor), "Image/Characters/The_Light");
    // The range's ends: the upper bound 9999 is never drawn.
    for (uint64_t seed = 0; seed < 200; ++seed) {
        GameApp::ran.setSeed(seed);
        const int n = std::stoi(w->CreateDeck(41).Name.substr(std::string("卡组").size()));
        EXPECT_TRUE(n >= 1000 && n <= 9998) << n;
    }
}

TEST_F(DeckList, DeletingPageTwosOnlyDeckLeavesItEmptyUntilTheLastPageButton) {
    decksUpTo(9);
    DeckEditMenu* w = show();
    tap(w->m_btnnextPage->node());
    ASSERT_EQ(tiles(w).size(), 1u);
    tap(tiles(w)[0]->m_btnClickArea->node());
    // The change of windows runs behind the curtain, so the editor and the list are checked only
    // once it has finished.
    ASSERT_TRUE(curtainDone());
    auto* editor = ui().FindWindow<CardEditMenu>();
    ASSERT_TRUE(editor && editor->IsShowing());
    EXPECT_FALSE(w->IsShowing());
    EXPECT_EQ(DeckEditController::Instance().m_deck.Name, "D9");
    tap(editor->m_btnDeleteDeck->node());
    tap(ui().FindWindow<ConfirmBox>()->m_btnSure->node());
    ASSERT_TRUE(curtainDone());

    EXPECT_TRUE(w->IsShowing());
    // Eight decks now fit on one page, yet the list stays on page 2 and shows nothing there.
    EXPECT_EQ(w->m_page, 2);
    EXPECT_TRUE(tiles(w).empty());
    EXPECT_EQ(w->m_alldecks.size(), 8u);
    // Despite its name this button goes to the previous page, here from 2 to 1.
    tap(w->m_btnlastPage->node());
    EXPECT_EQ(w->m_page, 1);
    EXPECT_EQ(tiles(w).size(), 8u);
}

TEST_F(DeckList, ADeckWhoseHeroHasNoCardRowIsShownOpenedAndDeleted) {
    // Changed in the database before show(), since the list takes its heroes from the rows it
    // reads then.
    playerSql("UPDATE Decks SET user_id = 999 WHERE ID = 1");
    DeckEditMenu* w = show();
    ASSERT_EQ(tiles(w).size(), 1u);
    EXPECT_EQ(picture(tiles(w)[0]->m_imgMinor), "Image/Characters/NoCha");
    // The fallback picture comes with a log entry that names the missing hero's id.
    EXPECT_TRUE(logged("999"));
    tap(tiles(w)[0]->m_btnClickArea->node());
    ASSERT_TRUE(curtainDone());
    auto* editor = ui().FindWindow<CardEditMenu>();
    ASSERT_TRUE(editor->IsShowing());
    EXPECT_EQ(picture(editor->m_imgHero), "Image/Characters/NoCha");
    tap(editor->m_btnDeleteDeck->node());
    tap(ui().FindWindow<ConfirmBox>()->m_btnSure->node());
    ASSERT_TRUE(curtainDone());
    // It was the player's only deck, so both the database and the list end up empty. A missing
    // hero must not block the deletion.
    EXPECT_TRUE(GameDatabase::LoadDecks(-1).empty());
    EXPECT_TRUE(tiles(w).empty());
}

TEST_F(DeckList, BackLeadsToTheHub) {
    DeckEditMenu* w = show();
    tap(w->m_btnBack->node());
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(w->IsShowing());
    // Leaving drops the tiles but keeps the window object, so w can still be read here.
    EXPECT_TRUE(w->childComponents().empty());
    EXPECT_TRUE(ui().FindWindow<CollectionMainMenu>()->IsShowing());
}

}  // namespace
}  // namespace menustest
