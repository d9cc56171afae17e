// The deck chooser: one page of eight decks, the chosen deck handed to the battle client, the story's
// hook or a local-network connection, the local flag lasting one opening, and start acting once.

#include <memory>

#include "CollectionFixture.h"
#include "client/ClientController.h"
#include "client/ClientSocket.h"
#include "client/GameDataManager.h"
#include "core/EventCenter.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "menus/common/DeckChooser.h"
#include "menus/common/DeckPackChoose.h"
#include "net/MainClientSocket.h"

namespace menustest {
namespace {

class DeckChooserTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        socket_ = clienttest::ownClientSocket();
        DeckChooser::runPreparedStory() = [this] { ++storiesRun; };
        EventCenter::Instance().AddEventListener(
            EventCenter::MULPLAY_EVENT::ConnectStart,
            EventCenter::Listener::keyed(this, "connect", [this] { ++connects; }));
    }
    void TearDown() override {
        DeckChooser::runPreparedStory() = {};
        client::socket().close();
        CollectionTest::TearDown();
        client::setSocketForTests(nullptr);
        socket_.reset();
    }
    DeckChooser* open(bool local = false) {
        ui().ShowWindow<DeckChooser>();
        auto* c = ui().FindWindow<DeckChooser>();
        if (local) c->isLocalPlayer(true);  // as the local-network window does, after showing it
        eng->runFixedSteps(15);
        return c;
    }
    void choose(DeckChooser* c, int slot) {
        tap(c->elements[slot]->node());
        tap(c->m_btnStart->node());
        eng->runFixedSteps(12);  // the closing animation
    }
    static void decksUpTo(size_t n) {
        for (size_t i = GameDatabase::LoadDecks(-1).size(); i < n; ++i) {
            Decks d;
            d.Name = "D" + std::to_string(i + 1);
            d.Deckinfo = "5:2+";
            d.user_id = 42;
            GameDatabase::SaveDeck(d, true);
        }
    }
    std::unique_ptr<net::MainClientSocket> socket_;
    int storiesRun = 0;
    int connects = 0;
};

TEST_F(DeckChooserTest, NineDecksShowTheFirstEightAndThePageButtonsChangeNothing) {
    decksUpTo(9);
    DeckChooser* c = open();
    EXPECT_EQ(c->templateName(), "ItemChooser");
    ASSERT_EQ(c->icons.size(), 8u);
    auto* first = dynamic_cast<DeckPackChoose*>(c->icons[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_textDeckName->text, "初始卡组");
    EXPECT_EQ(picture(first->m_imgMinor), "Image/Characters/The_White");
    EXPECT_EQ(dynamic_cast<DeckPackChoose*>(c->icons[7])->m_deck.Name, "D8");
    tap(c->m_btnNextPage->node());
    EXPECT_EQ(dynamic_cast<DeckPackChoose*>(c->icons[0])->m_deck.Name, "初始卡组");
    c->nextPage();  // one page: the chooser's own paging stays put too
    EXPECT_EQ(c->page, 1);
}

TEST_F(DeckChooserTest, AStoryChoiceHandsTheDeckToTheBattleClientAndRunsTheStory) {
    decksUpTo(2);
    DeckChooser* c = open();
    choose(c, 1);
    EXPECT_FALSE(c->IsShowing());
    EXPECT_EQ(storiesRun, 1);
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(client::GameDataManager::Instance().p1Deck(),
              (std::vector<std::string>{"III_JingHuaShi", "III_JingHuaShi"}));
    EXPECT_EQ(client::GameDataManager::Instance().p1User(), "The_Light");
}

TEST_F(DeckChooserTest, TheLocalFlagLastsOneOpening) {
    DeckChooser* c = open(true);
    EXPECT_TRUE(c->isLocal());
    tap(c->m_btnBack->node());  // closed without a choice
    eng->runFixedSteps(12);
    EXPECT_FALSE(c->isLocal());

    c = open(true);
    choose(c, 0);  // a local-network choice connects
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(storiesRun, 0);
    EXPECT_FALSE(c->isLocal());

    c = open();  // then a chapter-2 level: into the story battle, not the network
    choose(c, 0);
    EXPECT_EQ(storiesRun, 1);
    EXPECT_EQ(connects, 1);
}

TEST_F(DeckChooserTest, ADoubleStartConfirmsOnce) {
    DeckChooser* c = open();
    tap(c->elements[0]->node());
    tap(c->m_btnStart->node());
    c->m_btnStart->interactable = true;  // even a start that is on again during the closing
    tap(c->m_btnStart->node());
    eng->runFixedSteps(12);
    EXPECT_EQ(storiesRun, 1);
}

TEST_F(DeckChooserTest, ADeckWhoseHeroHasNoCardRowShowsNoChaAndStartsNothing) {
    playerSql("UPDATE Decks SET user_id = 999 WHERE ID = 1");
    for (bool local : {false, true}) {
        DeckChooser* c = open(local);
        ASSERT_EQ(c->icons.size(), 1u);
        EXPECT_EQ(picture(dynamic_cast<DeckPackChoose*>(c->icons[0])->m_imgMinor), "Image/Characters/NoCha");
        choose(c, 0);
        EXPECT_EQ(storiesRun + connects, 0) << local;  // refused with the notice, not thrown
    }
    EXPECT_TRUE(logged("999"));
    EXPECT_EQ(engineErrors(), 0);
}

}  // namespace
}  // namespace menustest
