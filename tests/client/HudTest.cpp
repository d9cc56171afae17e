// The heads-up display: the game modes, the ready button, the timer panel through a round, the hero
// damage pop-up and the health that follows the latest value.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/UIInGame.h"
#include "engine/Animator.h"
#include "engine/Controls.h"
#include "engine/Ui.h"
#include "ui/UIManager.h"
#include "ui/widgets/AnimationText.h"

namespace clienttest {
namespace {

using client::UIInGame;

class HudTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        peer.accept();
        enterBattle();
        hud = ui().FindWindow<UIInGame>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(hud->IsShowing());
    }
    void pack(int mode) {
        tell("GameData|type:pack,user1:The_Light,user2:The_White,health1:20,health2:15,gamemode:" +
             std::to_string(mode) + ",SE:NormalForest,isP1:True");
        drainQueue();
        eng->runFrames(1);
        peer.sent();
    }
    engine::Vec2 timer() const { return hud->m_goTimer->anchoredPosition(); }
    double scaleOf(engine::Component* c) const { return c->node()->localScale().x; }

    Peer peer;
    UIInGame* hud = nullptr;
};

TEST_F(HudTest, TheGameModeShowsTheReadyButtonOrTheTime) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        pack(mode);
        EXPECT_EQ(scaleOf(hud->m_btnReadyForFight), mode == 0 ? 1 : 0);
        EXPECT_EQ(scaleOf(hud->m_textRoundTimeLeft), mode == 0 ? 0 : 1);
    }
    tell("GameData|type:timeleft,value:17,isP1:True");
    drainQueue();
    eng->runFrames(1);
    EXPECT_EQ(hud->m_textRoundTimeLeft->text, "17");
    EXPECT_EQ(hud->m_anitextP1Health->text(), "20");
    EXPECT_EQ(hud->m_anitextP2Health->text(), "15");
    EXPECT_EQ(hud->m_imgP1Hero->sprite()->path, "Image/Characters/The_Light");
    EXPECT_EQ(hud->m_imgP2Hero->sprite()->path, "Image/Characters/The_White");
    // Both skill icons show a picture: 无 for an opponent without a skill, else its skill's.
    for (engine::Image* skill : {hud->m_imgP1Skill, hud->m_imgP2Skill}) {
        ASSERT_NE(skill->sprite(), nullptr);
        EXPECT_EQ(skill->color.a, 1);
    }
    EXPECT_EQ(hud->m_imgP2Skill->sprite()->path, "Image/Views/NoEnv");
    tell(
        "GameData|type:pack,user1:The_Light,user2:The_Yue,health1:20,health2:15,gamemode:0,SE:NormalForest,"
        "isP1:True");
    drainQueue();
    eng->runFrames(2);
    EXPECT_EQ(hud->m_imgP2Skill->sprite()->path, "Image/SkillIcons/The_Yue_sk");
}

TEST_F(HudTest, TheTimerPanelThroughTheReadyButtonAndARound) {
    pack(0);
    EXPECT_EQ(timer(), UIInGame::kTimerBetweenFights);
    click({0, 480});  // the ready button, on screen between fights
    EXPECT_EQ(timer(), UIInGame::kTimerAfterReady);
    EXPECT_EQ(peer.sent(), std::vector<std::string>{"Controller|type:startFight$"});
    tell("Controller|type:roundStart");
    drainQueue();
    EXPECT_EQ(timer(), UIInGame::kTimerDuringFight);
    tell("Controller|type:roundEnd,value:mid");
    drainQueue();
    EXPECT_EQ(timer(), UIInGame::kTimerBetweenFights);
}

// The number rises over its own hero's portrait while it shows, and is gone once the pop-up is over.
TEST_F(HudTest, HeroDamageShowsOnItsSide) {
    pack(0);
    for (bool own : {false, true}) {
        SCOPED_TRACE(own);
        tell(std::string("GameData|type:playerdamage,value:3,isP1:") + (own ? "True" : "False"));
        drainQueue();
        engine::Animator* panel = own ? hud->m_animOwnUser : hud->m_animEnemyUser;
        engine::Text* number = own ? hud->m_textOwnDamage : hud->m_textEnemyDamage;
        EXPECT_EQ(number->text, "-3");
        EXPECT_TRUE(panel->isInState("damaged"));
        EXPECT_FALSE((own ? hud->m_animEnemyUser : hud->m_animOwnUser)->isInState("damaged"));
        eng->runFixedSteps(10);
        const engine::Rect portrait = panel->node()->find("frame")->worldRect();
        const engine::Vec2 at = number->node()->worldRect().center();
        EXPECT_TRUE(portrait.contains(at)) << at.x << ", " << at.y;
        EXPECT_EQ(number->color.a, 1);
        eng->runFixedSteps(60);
        EXPECT_FALSE(panel->isInState("damaged"));
        EXPECT_EQ(number->color.a, 0);
    }
    EXPECT_EQ(played("Sound/damaged"), 2);
}

// A level sets the player's life a few ticks after the pack set it: the latest value shows.
TEST_F(HudTest, HealthShowsTheLatestValue) {
    pack(0);
    tell("GameData|type:playerhealth,value:19,isP1:True");
    tell("GameData|type:playerhealth,value:3,isP1:True");
    drainQueue();
    eng->runFixedSteps(60);
    EXPECT_EQ(hud->m_anitextP1Health->node()->getComponent<engine::Text>()->text, "3");
}

}  // namespace
}  // namespace clienttest
