// The deck editing model with the card tile's press behaviour over it: adds within the deck size,
// the owned amounts and the copy limit by rarity; removals; taps and long presses through the engine's
// pointer events.

#include <memory>

#include "client/InformationCard.h"
#include "client/MinorDataLoader.h"
#include "common/CollectionFixture.h"
#include "engine/Animator.h"
#include "menus/CardEditMenu.h"
#include "menus/DeckEditController.h"
#include "menus/Selectable.h"
#include "menus/common/MinorObject.h"

namespace menustest {
namespace {

// One card tile at the centre of the screen with the editor's press behaviour on it.
struct LoneTile {
    // Held by value, and sel->obj points at this member, so a LoneTile has to stay where it was
    // built for as long as its node can be pressed.
    MinorObject tile;
    Selectable* sel = nullptr;
    // The press behaviour is wired by hand here, without the editor window. setData names the card
    // and UpDateInfo hands the component its owned and used amounts, so a tap works from the info
    // given at construction.
    explicit LoneTile(const DeckMinorInfo& info) {
        tile.LoadLayer(0);
        tile.Show();
        sel = tile.instance()->addComponent<Selectable>();
        sel->obj = &tile;
        tile.setData(info.m_minordata);
        sel->UpDateInfo(info);
    }
    engine::Node* node() const { return tile.instance(); }
};

class DeckModel : public CollectionTest {
  protected:
    // The model is a singleton and its deck outlives a LoneTile, so each test opens a deck of its
    // own before it reads counts.
    DeckEditController& model() { return DeckEditController::Instance(); }
    // Opens an empty deck after setting the player's owned copies of one card (none: no entry).
    void openEmptyWith(int card, std::optional<int> owned) {
        // Any earlier row goes first, so the insert below leaves one amount for the card, and a
        // nullopt leaves the player with no row at all, which differs from a row of 0.
        playerSql("DELETE FROM OwnMinors WHERE cardID = " + std::to_string(card));
        if (owned)
            playerSql("INSERT INTO OwnMinors (cardID, amount) VALUES (" + std::to_string(card) + ", " +
                      std::to_string(*owned) + ")");
        Decks d;
        d.ID = 77;
        model().OpenDeck(d);
    }
    // A snapshot of the model's numbers at the time of the call. Take it after the deck is opened,
    // or the tile starts from the counts of the previous deck.
    DeckMinorInfo entry(int card) {
        return DeckMinorInfo(GameDatabase::LoadMinor(card), model().owned(card), model().copiesInDeck(card));
    }
};

TEST_F(DeckModel, TapsAddWithinTheOwnedCopiesAndTheCopyLimitByRarity) {
    struct Case {
        const char* name;
        int card;
        std::optional<int> owned;
        int taps;
        int copies;
        const char* amount;
    };
    // Copies end at the smaller of the owned amount and the rarity's limit: 3 for rarity 1, 2 for
    // rarity 2, 1 for rarity 4. Owning 5 of card 1, the fourth tap is refused and the amount reads
    // a coloured 3 over 5. Owning 2, the third tap is refused and 2/2 stays plain, because the
    // colour marks a limit reached below the owned amount.
    const Case cases[] = {
        {"rarity 1 owned 5", 1, 5, 4, 3, "<color=#ff4500ff>3</color>/5"},
        {"rarity 1 owned 2", 1, 2, 3, 2, "2/2"},
        {"rarity 2 owned 3", 3, 3, 3, 2, "<color=#ff4500ff>2</color>/3"},
        {"rarity 4 owned 3", 9, 3, 2, 1, "<color=#ff4500ff>1</color>/3"},
        {"owned 0", 1, 0, 1, 0, "0/0"},
        {"no entry", 1, std::nullopt, 1, 0, "0/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopening empties the deck between cases, and it comes before the tile because entry()
        // reads the model.
        openEmptyWith(c.card, c.owned);
        LoneTile t(entry(c.card));
        for (int i = 0; i < c.taps; ++i) tap(t.node());
        EXPECT_EQ(model().copiesInDeck(c.card), c.copies);
        // The deck held nothing else, so its size must equal the copies of this one card.
        EXPECT_EQ(model().m_decksize, c.copies);
        EXPECT_EQ(t.sel->m_deckminorinfo->m_useamount, c.copies);
        EXPECT_EQ(t.tile.m_textAmount->text, c.amount);
        EXPECT_EQ(t.tile.m_animBackLight->getBool("lighting"), c.copies > 0);
    }
}

TEST_F(DeckModel, AFullDeckRefusesEveryAdd) {
    model().OpenDeck(GameDatabase::LoadDeck(1));  // the shipped deck: 24 of 24
    ASSERT_EQ(model().m_decksize, 24);
    // A copy of the whole map, so a refused add that still left an entry behind would show up in
    // the comparison at the end.
    const auto before = model().m_deckcards;
    for (int card : {1, 9, 41}) {
        EXPECT_FALSE(model().AddCard(card)) << card;
        LoneTile t(entry(card));
        tap(t.node());
        // The tile keeps its own used amount. After a refused tap it must still agree with the
        // model and not count up by itself.
        EXPECT_EQ(t.sel->m_deckminorinfo->m_useamount, model().copiesInDeck(card));
    }
    EXPECT_EQ(model().m_deckcards, before);
    EXPECT_EQ(model().m_decksize, 24);
}

TEST_F(DeckModel, RemovalsTakeOneCopyAndRefuseAnEmptyDeckOrAnAbsentCard) {
    model().OpenDeck(GameDatabase::LoadDeck(1));
    ASSERT_EQ(model().copiesInDeck(3), 1);
    EXPECT_FALSE(model().RemoveCard(5));  // not in the deck
    EXPECT_EQ(model().m_decksize, 24);
    // The shipped deck holds three copies of card 1 and one of card 3. One removal of each leaves
    // 2 and 0, and the size goes from 24 to 22.
    EXPECT_TRUE(model().RemoveCard(1));
    EXPECT_EQ(model().copiesInDeck(1), 2);
    EXPECT_TRUE(model().RemoveCard(3));
    EXPECT_EQ(model().m_deckcards.count(3), 0u);  // the entry goes at 0
    EXPECT_EQ(model().m_decksize, 22);

    openEmptyWith(1, 3);
    const auto before = model().m_deckcards;
    EXPECT_FALSE(model().RemoveCard(1));
    EXPECT_EQ(model().m_decksize, 0);
    // Comparing the maps, and not just the size, catches a refusal that leaves an entry with a
    // count of 0.
    EXPECT_EQ(model().m_deckcards, before);
}

TEST_F(DeckModel, APressHeldPastThirtyStepsOpensTheDetailWindowInsteadOfAdding) {
    std::vector<MinorDataPtr> opened;
    CardEditMenu::cardDetail().open = [&](const MinorDataPtr& md) { opened.push_back(md); };
    struct Case {
        int steps;
        int copies;
        bool detail;
    };
    // Up to 29 steps the press counts as a tap and adds a copy. At exactly 30 it does neither, and
    // from 31 on it opens the detail window and adds nothing.
    const Case cases[] = {{1, 1, false}, {29, 1, false}, {30, 0, false}, {31, 0, true}, {45, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        openEmptyWith(1, 5);
        // Cleared for each case, so the size below counts the openings of this press alone.
        opened.clear();
        LoneTile t(entry(1));
        hold(t.node(), c.steps);
        EXPECT_EQ(model().copiesInDeck(1), c.copies);
        // An ASSERT, because the next check reads opened[0].
        ASSERT_EQ(opened.size(), c.detail ? 1u : 0u);
        if (c.detail) {
            EXPECT_EQ(opened[0]->ChessID(), 1);
        }
    }
    // The hook refers to the local vector above, so it is emptied before that vector goes out of
    // scope.
    CardEditMenu::cardDetail() = {};
}

TEST_F(DeckModel, WithoutAHookTheLongPressOpensTheDetailWindowsLayerTwoVariant) {
    openEmptyWith(1, 5);
    // With no hook set, the window has to exist beforehand: this call creates it on layer 2 and
    // leaves it hidden until the long press shows it.
    CardEditMenu::PrepareCardDetail();
    auto* detail = UIManager::Instance().FindWindow<client::InformationCard>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->currentLayer(), 2);
    EXPECT_FALSE(detail->IsShowing());
    LoneTile t(entry(1));
    hold(t.node(), 31);
    EXPECT_TRUE(detail->IsShowing());
    ASSERT_NE(detail->minor_loader, nullptr);
    ASSERT_TRUE(detail->minor_loader->data());
    EXPECT_EQ(detail->minor_loader->data()->ChessID(), 1);
    EXPECT_EQ(model().copiesInDeck(1), 0);
}

TEST_F(DeckModel, TheGlowFollowsTheDeckAndFiresOnlyOnAChange) {
    openEmptyWith(1, 5);
    LoneTile t(entry(1));
    engine::Animator* glow = t.tile.m_animBackLight;
    EXPECT_FALSE(glow->getBool("lighting"));
    EXPECT_FALSE(glow->triggerSet("light_stop"));  // it already matched
    tap(t.node());
    EXPECT_TRUE(glow->getBool("lighting"));
    // The tap sets the flag at once, but the animator changes state only when it is stepped.
    eng->runFixedSteps(1);
    EXPECT_EQ(glow->currentState(), "Yellow");
    tap(t.node());  // still lit: nothing fires
    EXPECT_FALSE(glow->triggerSet("light_yellow"));

    // The model still holds two copies here. Only the info passed in says 0, which shows that the
    // glow follows what UpDateInfo receives.
    DeckMinorInfo none = entry(1);
    none.m_useamount = 0;
    t.sel->UpDateInfo(none);
    EXPECT_FALSE(glow->getBool("lighting"));
    eng->runFixedSteps(1);
    EXPECT_EQ(glow->currentState(), "Off");
}

}  // namespace
}  // namespace menustest
