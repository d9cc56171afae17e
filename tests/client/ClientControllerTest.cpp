// The battle controller: round ends by message, surrender, loading answers, the game start, the
// server's close and lost links, the way back to the menu scene and the deck hand-over.

#include <gmock/gmock.h>

#include <thread>

#include "BattleFixture.h"
#include "client/GameEnd.h"
#include "client/UIInGame.h"
#include "core/EventCenter.h"
#include "engine/Template.h"
#include "engine/Ui.h"
#include "ui/ConfirmBox.h"
#include "ui/TransitionDoor.h"
#include "ui/UIManager.h"

namespace clienttest {
namespace {

using client::ClientController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ClientControllerTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        EventCenter::Instance().AddEventListener<int>(
            EventCenter::GAME_EVENT::GameEnd,
            Delegate<int>::keyed(this, "end", [this](int r) { ends.push_back(r); }));
        client::BattleHooks::instance().showMainMenu = [this] { ++menus; };
    }
    // The battle scene as the ready notice brings it: the curtain closes, the scene loads.
    void readyNotice() {
        peer.say("Identify|available:GameReady,isP1:True$");
        ASSERT_TRUE(pumpUntil([&] { return eng->sceneName() == "MainGame" && client::ChessBoard::ready(); }));
    }
    void setHook() {
        ClientController::setFightFinishEvent([this] { ++hooks; });
    }
    std::string roundText() {
        return client::ChessBoard::inst()->node()->findDeep("Round")->getComponent<engine::Text>()->text;
    }

    Peer peer;
    std::vector<int> ends;
    int menus = 0, hooks = 0;
};

TEST_F(ClientControllerTest, RoundEndsByMessage) {
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        int isWin;
        std::vector<int> ends;
        const char* round;
    };
    const Case cases[] = {
        {"mid: the next round",
         {"Controller|type:roundStart", "Controller|type:roundEnd,value:mid"},
         0,
         {},
         "回合 2"},
        {"final lose",
         {"Controller|type:roundStart", "Controller|type:roundEnd,value:lose,finalEnd:True"},
         -1,
         {-1},
         "回合 1"},
        {"surrender, then the final end",
         {"Controller|type:roundStart", "Controller|type:roundEnd,value:mid", "Controller|type:surrender",
          "Controller|type:roundEnd,value:win,finalEnd:True"},
         1,
         {1},
         "回合 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterBattle();
        ends.clear();
        ClientController::isGaming = true;
        for (const auto& m : c.messages) tell(m);
        EXPECT_TRUE(client::ChessBoard::isFighting());
        drainQueue();
        EXPECT_FALSE(client::ChessBoard::isFighting());
        EXPECT_EQ(ClientController::isWin, c.isWin);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(ClientController::isGaming, c.ends.empty());  // the game end clears it
        EXPECT_EQ(roundText(), c.round);
    }
}

// The server may ask before its ready notice arrives; each request is answered once the scene is.
TEST_F(ClientControllerTest, EachLoadingRequestIsAnsweredOnceTheSceneIsReady) {
    peer.accept();
    tell("Controller|type:waitresource");
    tell("Controller|type:waitresource");
    eng->runFrames(20);  // no battle scene yet: the polls keep waiting
    EXPECT_EQ(ClientController::pollsRunning(), 2);
    EXPECT_THAT(peer.sent(), IsEmpty());
    readyNotice();
    ASSERT_TRUE(pumpUntil([] { return ClientController::pollsRunning() == 0; }));
    EXPECT_THAT(peer.sent(), ElementsAre("Identify|available:GameReady,isP1:True$", "GameLoad|type:prepared$",
                                         "GameLoad|type:prepared$"));
}

// A poll of one link ends with it: it never answers the next match.
TEST_F(ClientControllerTest, APollEndsWithItsLink) {
    peer.accept();
    tell("Controller|type:waitresource");
    Peer next;
    next.accept();  // a new link replaces the old one
    ASSERT_TRUE(pumpUntil([] { return ClientController::pollsRunning() == 0; }));
    enterBattle();
    eng->runFrames(20);
    EXPECT_THAT(next.sent(), IsEmpty());
}

TEST_F(ClientControllerTest, TheGameStartRefreshesAndOpensTheCurtain) {
    peer.accept();
    auto* door = ui().GetWindow<TransitionDoor>();
    std::thread([&] { door->MakeTransitionWait([] {}); }).join();
    ASSERT_TRUE(door->held());
    ClientController::isWin = -1;
    tell("Controller|type:gameStart");
    EXPECT_TRUE(ClientController::isGaming);
    EXPECT_EQ(ClientController::isWin, 0);
    EXPECT_FALSE(door->held());
    EXPECT_THAT(peer.sent(), ElementsAre("Controller|type:refresh$"));
    EXPECT_TRUE(pumpUntil([&] { return !door->busy(); }));
}

TEST_F(ClientControllerTest, TheServersCloseEndsTheLinkAsInterrupted) {
    sockkit::EventRecorder events;
    peer.accept();
    tell("Controller|type:close");
    EXPECT_EQ(events.lost(), std::vector<std::string>{"连接已中断"});
    EXPECT_FALSE(client::socket().isConnected());
    EXPECT_EQ(peer.rest(), "");  // closed without a word
    // Before any ready notice: back to the menu, no hook.
    setHook();
    ASSERT_TRUE(pumpUntil([&] { return eng->sceneName() == "MainMenu"; }));
    eng->runFrames(2);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(hooks, 0);
    EXPECT_TRUE(ClientController::hasFightFinishEvent());
}

TEST_F(ClientControllerTest, InvokeFinishRunsTheHookOnce) {
    setHook();
    ClientController::InvokeFinish();
    ClientController::InvokeFinish();
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(ClientController::hasFightFinishEvent());
    eng->runFrames(1);
    EXPECT_EQ(eng->sceneName(), "MainMenu");
    EXPECT_NE(eng->findObject("Background"), nullptr);  // the menu scene's
}

TEST_F(ClientControllerTest, InitPlayerDataTurnsASavedDeckIntoClassNames) {
    Decks deck;
    deck.setDeck({{5, 3}, {2, 1}});
    deck.user_id = 42;
    controller().InitPlayerData(deck);
    const std::string two = GameDatabase::LoadMinorType(2), five = GameDatabase::LoadMinorType(5);
    EXPECT_THAT(matchData().p1Deck(), ElementsAre(two, five, five, five));
    EXPECT_EQ(matchData().p1User(), "The_Light");
    EXPECT_FALSE(controller().InitPlayerData(std::nullopt));  // nothing changes
    EXPECT_EQ(matchData().p1Deck().size(), 4u);
}

// A deck kept across a content update that dropped rows: its missing cards are left out, and a
// missing hero refuses the deck with a notice (nothing changes, nothing throws).
TEST_F(ClientControllerTest, InitPlayerDataLeavesOutCardsWithoutARowAndRefusesAHeroWithout) {
    Decks deck;
    deck.setDeck({{2, 1}, {9999, 2}});
    deck.user_id = 42;
    EXPECT_TRUE(controller().InitPlayerData(deck));
    EXPECT_THAT(matchData().p1Deck(), ElementsAre(GameDatabase::LoadMinorType(2)));
    EXPECT_TRUE(logged("card 9999 has no row and is left out"));

    deck.setDeck({{5, 3}});
    deck.user_id = 9998;
    EXPECT_FALSE(controller().InitPlayerData(deck));
    EXPECT_THAT(matchData().p1Deck(), ElementsAre(GameDatabase::LoadMinorType(2)));
    EXPECT_EQ(matchData().p1User(), "The_Light");
    auto* box = ui().FindWindow<ConfirmBox>();
    ASSERT_TRUE(box && box->IsShowing());
    EXPECT_EQ(box->m_textMessage->text, ClientController::kNoHero);
}

// A link lost in the middle of a battle ends it as lost: the stale steps go, the poll ends, the
// menu scene comes back and the hook runs once.
TEST_F(ClientControllerTest, ALinkLostMidBattleEndsItAsLost) {
    peer.accept();
    setHook();
    readyNotice();
    EXPECT_TRUE(ClientController::battleUnderWay());
    ClientController::isGaming = true;
    ui().HideWindow<client::UIInGame>();  // not ready: the poll waits
    tell("Controller|type:waitresource");
    tell("Controller|type:roundStart");
    tell("Controller|type:roundEnd,value:mid");
    peer.connection().shutdown();
    ASSERT_TRUE(pumpUntil([&] { return eng->sceneName() == "MainMenu" && hooks > 0; }));
    EXPECT_EQ(ClientController::isWin, -1);
    EXPECT_FALSE(ClientController::isGaming);
    EXPECT_TRUE(queue().isClear());
    EXPECT_TRUE(pumpUntil([] { return ClientController::pollsRunning() == 0; }));
    eng->runFrames(5);
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(ClientController::battleUnderWay());
    EXPECT_THAT(ends, IsEmpty());
}

// After the final round end a lost link changes nothing more: the result window shows.
TEST_F(ClientControllerTest, ALinkLostAfterTheFinalRoundEndStillShowsTheResult) {
    peer.accept();
    setHook();
    readyNotice();
    ClientController::isGaming = true;
    tell("Controller|type:roundStart");
    tell("Controller|type:roundEnd,value:win,finalEnd:True");
    peer.connection().shutdown();
    ASSERT_TRUE(pumpUntil([&] { return !ends.empty(); }));
    eng->runFrames(5);
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_EQ(ClientController::isWin, 1);
    EXPECT_EQ(eng->sceneName(), "MainGame");
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(menus, 0);
    auto* end = ui().FindWindow<client::GameEnd>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->IsShowing());
}

}  // namespace
}  // namespace clienttest
