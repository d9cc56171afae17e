// The read-only deck view: one tile per card with its copies, a second deck replacing the first, a
// card without a record, and the large card while a tile is pressed (on the other half of the screen).

#include "CollectionFixture.h"
#include "client/MinorDataLoader.h"
#include "engine/Controls.h"
#include "menus/common/DeckView.h"
#include "menus/common/MinorObject.h"

namespace menustest {
namespace {

// Loads decks written as text into the DeckView window and checks the tiles it makes, then presses
// on tiles to see the large card come and go. Decks are loaded before the window is shown, and
// pointer tests then show it and run a frame so that the tiles have their places. The large card
// is judged by its x position, which is kAwayX while it is put away.
class DeckViewTest : public CollectionTest {
  protected:
    DeckView* view() {
        auto* v = ui().GetWindow<DeckView>();
        return v;
    }
    // The text is a series of id:copies entries, each closed by a plus sign, so 5:2+ is two copies
    // of card 5. The other fields keep their defaults.
    static Decks deckOf(const std::string& text) {
        Decks d;
        d.Deckinfo = text;
        return d;
    }
    // A tile without a card record gives 0, so the list keeps one number per tile.
    static std::vector<int> ids(const DeckView* v) {
        std::vector<int> out;
        for (auto* t : v->lists) out.push_back(t->getData() ? t->getData()->ChessID() : 0);
        return out;
    }
};

TEST_F(DeckViewTest, OneTilePerCardInIdOrderWithItsCopiesAndASecondDeckReplacesTheFirst) {
    DeckView* v = view();
    v->loadDeck(deckOf("12:1+1:3+5:2+"));
    // The text names 12, 1 and 5 in that order while the tiles come sorted by id, so the first
    // tile is card 1 with its three copies.
    EXPECT_EQ(ids(v), (std::vector<int>{1, 5, 12}));
    EXPECT_EQ(v->lists[0]->m_textAmount->text, "x3");
    EXPECT_TRUE(v->lists[0]->m_goAmount->activeSelf());
    EXPECT_EQ(v->lists[0]->instance()->parent(), v->m_goItemList);
    MinorObject* first = v->lists[0];

    v->loadDeck(deckOf("2:1+"));
    EXPECT_EQ(ids(v), std::vector<int>{2});
    // The old tile is marked destroyed at once, but the children of the list are counted only
    // after a frame has run.
    EXPECT_TRUE(first->isDestroyed());
    eng->runFrames(1);
    EXPECT_EQ(v->m_goItemList->childCount(), 1u);
}

TEST_F(DeckViewTest, ACardWithoutARecordShowsNoChaAndNoLargeCard) {
    DeckView* v = view();
    v->loadDeck(deckOf("1:1+48:2+"));  // 48 is no card
    // The unknown id still gets its tile, placed after card 1, and keeps its number of copies.
    ASSERT_EQ(v->lists.size(), 2u);
    MinorObject* missing = v->lists[1];
    EXPECT_EQ(missing->getData(), nullptr);
    EXPECT_EQ(picture(missing->instance()->find("image")->getComponent<engine::Image>()),
              "Image/Characters/NoCha");
    EXPECT_EQ(missing->m_textAmount->text, "x2");
    EXPECT_TRUE(logged("48"));
    ui().ShowWindow<DeckView>();
    eng->runFrames(1, 0);
    // A press on this tile must leave the large card away, since there is no record to fill it
    // from.
    input().pointerPressCanvas(centreOf(missing->instance()));
    eng->runFrames(1, 0);
    EXPECT_DOUBLE_EQ(v->m_goCard->localPosition().x, DeckView::kAwayX);
    input().pointerReleaseCanvas(centreOf(missing->instance()));
    eng->runFrames(1, 0);
}

TEST_F(DeckViewTest, APressShowsTheLargeCardOnTheOtherHalfUntilReleaseOrExit) {
    DeckView* v = view();
    v->loadDeck(GameDatabase::LoadDeck(1));  // 13 cards: eight in the first row, five in the second
    ui().ShowWindow<DeckView>();
    eng->runFrames(1, 0);
    // Tiles 0 and 7 are the two ends of the first row, so one lies left of the centre and the
    // other right of it.
    MinorObject* left = v->lists[0];
    MinorObject* right = v->lists[7];
    ASSERT_LT(left->instance()->localPosition().x, 0);
    ASSERT_GT(right->instance()->localPosition().x, 0);
    EXPECT_DOUBLE_EQ(v->m_goCard->localPosition().x, DeckView::kAwayX);

    input().pointerPressCanvas(centreOf(left->instance()));
    eng->runFrames(1, 0);
    // The pressed tile has a negative x, so the card appears at 500; for the right tile below it
    // is at -500. That way it does not cover the tile under the pointer.
    EXPECT_DOUBLE_EQ(v->m_goCard->localPosition().x, 500);
    EXPECT_DOUBLE_EQ(v->m_goCard->localPosition().y, 50);
    EXPECT_EQ(v->m_cardView->data(), left->getData());
    input().pointerReleaseCanvas(centreOf(left->instance()));
    eng->runFrames(1, 0);
    EXPECT_DOUBLE_EQ(v->m_goCard->localPosition().x, DeckView::kAwayX);

    input().pointerPressCanvas(centreOf(right->instance()));
    eng->runFrames(1, 0);
    EXPECT_DOUBLE_EQ(v->m_goCard->localPosition().x, -500);
    EXPECT_EQ(v->m_cardView->data(), right->getData());
    // The button is still held here, so it is leaving the tile, not a release, that puts the card
    // away.
    input().pointerMoveCanvas({0, -500});  // the pointer leaves the tile: the card goes
    eng->runFrames(1, 0);
    EXPECT_DOUBLE_EQ(v->m_goCard->localPosition().x, DeckView::kAwayX);
    input().pointerReleaseCanvas({0, -500});
    eng->runFrames(1, 0);

    tap(v->m_btnBack->node());
    EXPECT_FALSE(v->IsShowing());
}

}  // namespace
}  // namespace menustest
