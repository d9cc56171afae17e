// Turns: action rewrites and cancellations, cards that make others act, and cooldown changes.

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/buffs/Stunned.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

using cardtest::hurt;

int actions(CardMatch& t, const Minor* m) {
    return t.count("Minor|type:action,uuid:" + m->getUniqueId());
}

const Case kActions[] = {
    {"StunnedAssassinStillHitsBeforeTheStunCancelsItsTurn",
     [](CardMatch& t) {
         t.stats("I_ShuangRenCiKe", 2, 5);
         Minor* assassin = t.place(true, "I_ShuangRenCiKe", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         hurt(foe, 1);
         buffs::Buff::give<Stunned>(assassin);
         assassin->action();
         EXPECT_EQ(foe->getcurrentHealth(), 7);  // the extra hit only; the attack was cancelled
     }},
    {"AssassinFollowsARewrittenTarget",
     [](CardMatch& t) {
         t.stats("I_ShuangRenCiKe", 2, 5);
         Minor* assassin = t.place(true, "I_ShuangRenCiKe", 1, 1);
         Minor* front = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* other = t.place(false, "II_DaKuaiTou", 1, 2);
         hurt(other, 1);
         cardtest::OnEvent<MinorActionEvent> redirect(t.g, 5, [&](MinorActionEvent& e) {
             if (e.getMinor() == assassin) e.setTarget(other);
         });
         assassin->action();
         EXPECT_EQ(front->getcurrentHealth(), 10);
         EXPECT_EQ(other->getcurrentHealth(), 5);
     }},
    {"RuiActsAfterAnAllysSkill",
     [](CardMatch& t) {
         t.stats("I_MoLiZhiYuan", 1, 5, 0);
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         Minor* source = t.place(true, "I_MoLiZhiYuan", 1, 2);
         t.clearGot();
         source->action();
         EXPECT_EQ(actions(t, rui), 1);
         EXPECT_TRUE(t.saw("Minor|type:triggered,uuid:" + rui->getUniqueId()));
     }},
    {"RuiIgnoresAttacksCancelledTurnsAndEnemySkills",
     [](CardMatch& t) {
         t.stats("I_MoLiZhiYuan", 1, 5, 0);
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         Minor* attacker = t.place(true, "II_DaKuaiTou", 1, 2);
         Minor* cancelled = t.place(true, "I_MoLiZhiYuan", 1, 3);
         Minor* enemy = t.place(false, "I_MoLiZhiYuan", 1, 1);
         cardtest::OnEvent<MinorActionEvent> stun(t.g, 1, [&](MinorActionEvent& e) {
             if (e.getMinor() == cancelled) e.setCancelled(true);
         });
         t.clearGot();
         attacker->action();
         cancelled->action();
         enemy->action();
         EXPECT_EQ(actions(t, rui), 0);
     }},
    {"RuiAloneFindsNoAllyAndDoesNothing",
     [](CardMatch& t) {
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         t.clearGot();
         rui->C_useSkill();
         EXPECT_EQ(t.lastAffect(rui), "<none>");
         EXPECT_EQ(t.draws().drawsMade(), 1 + 15 + 5);
     }},
    {"RuiSkillReadiesTheDrawnAllyAndMakesItAct",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 1, 10, 2, "Once");
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         t.draws().then({0, 1});  // itself first, then the ally
         t.clearGot();
         rui->C_useSkill();
         EXPECT_EQ(t.lastAffect(rui), ally->getUniqueId());
         EXPECT_EQ(actions(t, ally), 1);
         EXPECT_EQ(ally->getcooldownCount(), 0);  // 2, lowered by the skill, then by its own turn
     }},
    {"RuiSkipsAnAllyWhoseOnceOnlySkillIsSpent",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 1, 10, 0, "Once");
         t.stats("I_MoLiZhiYuan", 1, 10, 2);
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         Minor* spent = t.place(true, "II_DaKuaiTou", 1, 2);
         Minor* ready = t.place(true, "I_MoLiZhiYuan", 1, 3);
         spent->action();  // uses its skill: cooldown -1 from now on
         ASSERT_EQ(spent->getcooldownCount(), -1);
         t.draws().then({1, 2});
         t.clearGot();
         rui->C_useSkill();
         EXPECT_EQ(t.lastAffect(rui), ready->getUniqueId());
     }},
    {"RuiActsAgainWhenItsSkillMakesAnAllyUseItsSkill",
     [](CardMatch& t) {
         t.stats("The_Rui", 1, 10, 3);
         t.stats("I_MoLiZhiYuan", 1, 5, 0);
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         Minor* ally = t.place(true, "I_MoLiZhiYuan", 1, 2);
         t.draws().then(1);
         t.clearGot();
         rui->C_useSkill();
         EXPECT_EQ(actions(t, ally), 1);
         EXPECT_TRUE(t.saw("Minor|type:skill,uuid:" + ally->getUniqueId()));
         EXPECT_EQ(actions(t, rui), 1);  // its reaction to the ally's skill
         EXPECT_EQ(rui->getcooldownCount(), 2);
     }},
    {"TwoRuisWithFastSkillsDoNotRecurseWithoutEnd",
     [](CardMatch& t) {
         t.stats("The_Rui", 1, 10, 0);
         Minor* a = t.place(true, "The_Rui", 1, 1);
         Minor* b = t.place(true, "The_Rui", 1, 2);
         t.clearGot();
         a->action();  // its skill makes b act, whose skill and reactions would bring a back again and again
         EXPECT_GE(actions(t, b), 1);
         EXPECT_LT(actions(t, a) + actions(t, b), 20);  // a handful, then the chain ends
     }},
    {"ChainsOfManyRuisGrowWithTheirNumberNotWithoutBound",
     [](CardMatch& t) {
         t.stats("The_Rui", 1, 10, 0);
         t.stats("I_MoLiZhiYuan", 1, 10, 0);
         std::vector<Minor*> side;
         for (int i = 0; i < 9; ++i)
             side.push_back(t.place(true, i < 6 ? "The_Rui" : "I_MoLiZhiYuan", i / 3 + 1, i % 3 + 1));
         t.clearGot();
         side[0]->action();  // every skill makes a card act, every ally's skill calls the others back
         const int made = t.count("Minor|type:action");
         EXPECT_GT(made, 9);
         EXPECT_LT(made, 200);  // a guard per card alone let this chain run to tens of thousands
     }},
    {"RuiWithAFastAllyDoesNotRecurseWithoutEnd",
     [](CardMatch& t) {
         t.stats("The_Rui", 1, 10, 0);
         t.stats("I_MoLiZhiYuan", 1, 5, 0);
         Minor* rui = t.place(true, "The_Rui", 1, 1);
         Minor* fast = t.place(true, "I_MoLiZhiYuan", 1, 2);
         t.clearGot();
         fast->action();
         EXPECT_EQ(actions(t, rui), 1);
         EXPECT_EQ(actions(t, fast), 2);  // its own turn, and once more through Rui's skill
     }},
};
CARD_CASES(Actions, kActions);

const Case kCooldowns[] = {
    {"KeeperAddsTwoToItsTargetsCooldown",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 1, 10, 1);
         Minor* keeper = t.place(true, "I_ZhiXuShouHuZhe", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         keeper->C_useSkill();
         EXPECT_EQ(foe->getcooldownCount(), 3);
         EXPECT_EQ(t.lastAffect(keeper), foe->getUniqueId());
     }},
    {"KeeperCannotChangeACardWithoutCooldown",
     [](CardMatch& t) {
         Minor* keeper = t.place(true, "I_ZhiXuShouHuZhe", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         keeper->C_useSkill();
         EXPECT_EQ(foe->getcooldownCount(), -1);
     }},
    {"MechanicLowersTheFirstDrawnAllyThatHasACooldown",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 0, 10, 2);
         Minor* mechanic = t.place(true, "I_WeiXiuGongJiang", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         t.draws().then({0, 0, 1});  // itself twice (no cooldown), then the ally
         t.clearGot();
         mechanic->action();
         EXPECT_EQ(ally->getcooldownCount(), 1);
         EXPECT_EQ(t.lastAffect(mechanic), ally->getUniqueId());
         EXPECT_TRUE(t.saw("Minor|type:triggered,uuid:" + mechanic->getUniqueId()));
     }},
    {"MechanicWithNoCooldownAroundStillAffectsItsLastPick",
     [](CardMatch& t) {
         Minor* mechanic = t.place(true, "I_WeiXiuGongJiang", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         t.clearGot();
         mechanic->action();
         EXPECT_EQ(t.draws().drawsMade(), 1 + 50);
         EXPECT_NE(t.lastAffect(mechanic), "<none>");
         EXPECT_EQ(ally->getcooldownCount(), -1);
     }},
    {"MechanicReactsOnlyToItsOwnTurn",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 0, 10, 2);
         Minor* mechanic = t.place(true, "I_WeiXiuGongJiang", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         ally->action();
         EXPECT_EQ(ally->getcooldownCount(), 1);  // its own count-down only
         EXPECT_EQ(t.lastAffect(mechanic), "<none>");
     }},
};
CARD_CASES(Cooldowns, kCooldowns);

}  // namespace
