// The hero chooser over the shared chooser window: one page of eight heroes, choosing a slot, start
// acting once per opening, the closing animation hiding the window, an empty chooser, and the deck
// list's new-deck button that opens it. Everything through the shipped template, the real animator
// on fixed steps and the engine's pointer events.

#include "common/CollectionFixture.h"
#include "core/EventCenter.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "menus/CardEditMenu.h"
#include "menus/DeckEditController.h"
#include "menus/DeckEditMenu.h"
#include "menus/UserChooser.h"
#include "menus/common/MinorIcon.h"

namespace menustest {
namespace {

class HeroChooser : public CollectionTest {
  protected:
    UserChooser* open() {
        ui().ShowWindow<DeckEditMenu>();
        ui().ShowWindow<UserChooser>();
        eng->runFixedSteps(15);  // the opening animation
        return ui().FindWindow<UserChooser>();
    }
    static void unlockHeroes(std::initializer_list<int> ids) {
        for (int id : ids) GameDatabase::UnlockUserCards(id);
    }
    engine::Node* slot(UserChooser* c, int k) { return c->elements[k]->node(); }
};

TEST_F(HeroChooser, NineHeroesShowTheFirstEightInTheirSlotsAndThePageButtonsChangeNothing) {
    unlockHeroes({42, 43, 45, 46, 47, 50, 56, 44});  // with the starting hero 41: nine
    UserChooser* c = open();
    ASSERT_EQ(c->templateName(), "ItemChooser");  // no template of its own
    ASSERT_EQ(c->icons.size(), 8u);
    const int expected[] = {41, 42, 43, 45, 46, 47, 50, 56};
    for (int k = 0; k < 8; ++k) {
        auto* icon = dynamic_cast<MinorIcon*>(c->icons[k]);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getUser(), expected[k]);
        EXPECT_EQ(icon->instance()->parent(), slot(c, k));
    }
    EXPECT_FALSE(c->m_goNoUserTip->activeSelf());
    tap(c->m_btnNextPage->node());
    tap(c->m_btnLastPage->node());
    EXPECT_EQ(c->page, 1);
    EXPECT_EQ(dynamic_cast<MinorIcon*>(c->icons[0])->getUser(), 41);
}

TEST_F(HeroChooser, ASlotChoosesItsHeroAndMovesTheMarkerBesideIt) {
    unlockHeroes({42});
    UserChooser* c = open();
    EXPECT_FALSE(c->m_btnStart->interactable);
    EXPECT_GT(c->m_tfTarget->worldPosition().x, 960);  // off-screen
    tap(slot(c, 5));                                   // empty: nothing
    EXPECT_EQ(c->sel, -1);
    EXPECT_FALSE(c->m_btnStart->interactable);
    tap(c->icons[1]->instance());  // a tap on the hero goes to its slot
    EXPECT_EQ(c->sel, 1);
    EXPECT_TRUE(c->m_btnStart->interactable);
    const engine::Vec3 s = slot(c, 1)->localPosition(), m = c->m_tfTarget->localPosition();
    EXPECT_DOUBLE_EQ(m.x, s.x + 50);
    EXPECT_DOUBLE_EQ(m.y, s.y);
}

TEST_F(HeroChooser, StartActsOncePerOpeningAndTheEditorOpensOnTheNewDeck) {
    unlockHeroes({42});
    UserChooser* c = open();
    tap(slot(c, 1));
    tap(c->m_btnStart->node());
    // A second tap while the window closes: nothing (the button is off, and Start acts once).
    c->m_btnStart->interactable = true;
    tap(c->m_btnStart->node());
    c->Start();
    EXPECT_EQ(GameDatabase::LoadDecks(-1).size(), 2u);
    ASSERT_TRUE(curtainDone());
    EXPECT_FALSE(c->IsShowing());  // hidden by its closing animation
    auto* editor = ui().FindWindow<CardEditMenu>();
    ASSERT_TRUE(editor && editor->IsShowing());
    EXPECT_FALSE(ui().FindWindow<DeckEditMenu>()->IsShowing());
    const Decks& open = DeckEditController::Instance().m_deck;
    EXPECT_EQ(open.user_id, 42);
    EXPECT_EQ(open.ID, GameDatabase::LoadDecks(-1).back().ID);
    EXPECT_EQ(picture(editor->m_imgHero), "Image/Characters/The_Light");

    // The next opening starts afresh: nothing chosen, Start acts again.
    ui().ShowWindow<DeckEditMenu>();
    ui().ShowWindow<UserChooser>();
    eng->runFixedSteps(15);
    EXPECT_EQ(c->sel, -1);
    tap(slot(c, 0));
    tap(c->m_btnStart->node());
    EXPECT_EQ(GameDatabase::LoadDecks(-1).size(), 3u);
    ASSERT_TRUE(curtainDone());
}

TEST_F(HeroChooser, BackClosesWithoutADeckAndAReopeningRebuildsTheSlots) {
    UserChooser* c = open();
    UIComponent* first = c->icons[0];
    tap(slot(c, 0));
    tap(c->m_btnBack->node());
    EXPECT_TRUE(c->IsShowing());  // the closing animation runs first
    eng->runFixedSteps(12);
    EXPECT_FALSE(c->IsShowing());
    EXPECT_EQ(GameDatabase::LoadDecks(-1).size(), 1u);
    ui().ShowWindow<UserChooser>();
    EXPECT_TRUE(first->isDestroyed());
    ASSERT_EQ(c->icons.size(), 1u);
    EXPECT_NE(c->icons[0], first);
}

TEST_F(HeroChooser, WithoutHeroesTheTipShowsAndStartStaysOff) {
    playerSql("DELETE FROM Unlock WHERE Type = 'User'");
    UserChooser* c = open();
    EXPECT_TRUE(c->icons.empty());
    EXPECT_TRUE(c->m_goNoUserTip->activeSelf());
    tap(slot(c, 0));
    EXPECT_FALSE(c->m_btnStart->interactable);
    c->Start();
    EXPECT_EQ(GameDatabase::LoadDecks(-1).size(), 1u);
}

TEST_F(HeroChooser, TheDeckListsNewDeckButtonOpensIt) {
    std::vector<std::string> shown;
    Delegate<std::string> d =
        Delegate<std::string>::keyed(this, "shown", [&](std::string w) { shown.push_back(w); });
    EventCenter::Instance().AddEventListener<std::string>(EventCenter::UI_EVENT::OnWindowShow, d);
    ui().ShowWindow<DeckEditMenu>();
    eng->runFrames(1, 0);
    tap(ui().FindWindow<DeckEditMenu>()->m_btnNewDeck->node());
    auto* c = ui().FindWindow<UserChooser>();
    ASSERT_TRUE(c && c->IsShowing());
    EXPECT_EQ(shown.back(), "UserChooser");
    EXPECT_TRUE(c->m_animator->getBool("show"));
}

}  // namespace
}  // namespace menustest
