// The hero-skill button through the engine's pointer events: a global skill by clicks, a targeted
// one by dragging onto a card, the button during a fight, and the targeting line under the pointer.

#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "client/SkillController.h"
#include "client/UIInGame.h"
#include "engine/Controls.h"
#include "engine/Effects.h"
#include "engine/Input.h"

namespace clienttest {
namespace {

using client::SkillController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr engine::Vec2 kButton{-709, -342.5};  // the own skill icon
constexpr engine::Vec2 kNowhere{200, 300};     // over the enemy board, where no card stands

class SkillTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        peer.accept();
        enterBattle();
        skill = SkillController::skillController();
        ASSERT_NE(skill, nullptr);
    }
    void give(const char* type, int uses) {
        skill->Reset(SkillData{"The_Light", "光明祝福", "测试技能。", type, uses, 0});
        eng->runFrames(1);  // the button is enabled on the next frame
    }
    bool interactable() const { return skill->node()->getComponent<engine::Button>()->interactable; }

    Peer peer;
    SkillController* skill = nullptr;
};

TEST_F(SkillTest, AGlobalSkillIsUsedByClicksUntilItsUsesAreGone) {
    give("Global", 2);
    click(kButton);
    click(kButton);
    EXPECT_FALSE(skill->usable());
    EXPECT_FALSE(interactable());
    click(kButton);
    EXPECT_THAT(peer.sent(), ElementsAre("Controller|type:skill$", "Controller|type:skill$"));
    EXPECT_EQ(countLogged("直接释放技能"), 2);
}

TEST_F(SkillTest, ATargetedSkillGoesOnlyToTheCardUnderThePointer) {
    give("Target", 2);
    drag(kButton, kNowhere);  // released over no card
    EXPECT_THAT(peer.sent(), IsEmpty());
    EXPECT_EQ(skill->usesLeft(), 2);

    // A card under the pointer names itself during the drag.
    input().pointerPressCanvas(kButton);
    eng->runFrames(1);
    input().pointerMoveCanvas(kNowhere);
    eng->runFrames(1);
    skill->SetMinor("105");
    input().pointerReleaseCanvas(kNowhere);
    eng->runFrames(1);
    EXPECT_THAT(peer.sent(), ElementsAre("Controller|type:skill,target:105$"));
    EXPECT_EQ(skill->usesLeft(), 1);
    EXPECT_EQ(countLogged("对角色释放技能"), 1);

    // The next drag over no card does not use the old target again.
    drag(kButton, kNowhere);
    EXPECT_THAT(peer.sent(), IsEmpty());
    EXPECT_EQ(skill->usesLeft(), 1);
    EXPECT_FALSE(skill->target());
}

// The first hover loads the skill; during a fight that leaves the button disabled.
TEST_F(SkillTest, TheFirstHoverInAFightKeepsTheButtonDisabled) {
    tell(
        "GameData|type:pack,user1:The_Light,user2:The_White,health1:20,health2:20,gamemode:0,SE:NormalForest,"
        "isP1:True");
    tell("Controller|type:roundStart");
    drainQueue();
    ASSERT_FALSE(skill->usable());
    ASSERT_FALSE(skill->skill());
    input().pointerMoveCanvas(kButton);
    eng->runFrames(3);
    ASSERT_TRUE(skill->skill());
    EXPECT_EQ(skill->skill()->SkillName, "光明祝福");
    EXPECT_EQ(skill->infoText(), "光明祝福 - " + skill->skill()->Description + "(剩余次数:2)");
    EXPECT_FALSE(skill->usable());
    EXPECT_FALSE(interactable());
    tell("Controller|type:roundEnd,value:mid");
    drainQueue();
    EXPECT_TRUE(skill->usable());
}

TEST_F(SkillTest, TheTargetingLineEndsUnderThePointerAtAnyWindowSize) {
    give("Target", 2);
    auto* line = skill->m_lineRenderer;
    ASSERT_NE(line, nullptr);
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        input().setScreenSize(w, h);
        const engine::Vec2 to{300, 120};
        input().pointerPressCanvas(kButton);
        eng->runFrames(1);
        input().pointerMoveCanvas(to);
        eng->runFrames(1);
        ASSERT_TRUE(skill->dragging());
        const engine::Vec3 end = line->position(1);
        const engine::Vec2 world = line->node()->localToWorld({end.x, end.y});
        EXPECT_NEAR(world.x, to.x, 1);
        EXPECT_NEAR(world.y, to.y, 1);
        input().pointerReleaseCanvas(to);
        eng->runFrames(1);
        EXPECT_EQ(line->position(1).x, line->position(0).x);  // the line vanishes
        EXPECT_EQ(line->position(1).y, line->position(0).y);
    }
}

}  // namespace
}  // namespace clienttest
