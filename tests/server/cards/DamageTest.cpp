// Damage that card skills deal, damage modifiers, and reactions to damage.

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/buffs/Shield.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

using cardtest::hurt;

const Case kDamageDealt[] = {
    {"StudentHitsTheDrawnEnemyForThree",
     [](CardMatch& t) {
         Minor* student = t.place(true, "I_ShiXiSheng", 3, 3);
         Minor* a = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* b = t.place(false, "II_DaKuaiTou", 2, 2);
         t.draws().then(1);
         t.clearGot();
         student->C_useSkill();
         EXPECT_EQ(a->getcurrentHealth(), 10);
         EXPECT_EQ(b->getcurrentHealth(), 7);
         EXPECT_EQ(t.lastAffect(student), b->getUniqueId());
         EXPECT_TRUE(t.saw("Minor|type:damaged,uuid:" + b->getUniqueId() +
                           ",count:3,damagetype:skill,damager:" + student->getUniqueId()));
     }},
    {"StudentWithoutEnemiesDoesNothing",
     [](CardMatch& t) {
         Minor* student = t.place(true, "I_ShiXiSheng", 1, 1);
         t.clearGot();
         student->C_useSkill();
         EXPECT_EQ(t.lastAffect(student), "<none>");
         EXPECT_EQ(t.draws().drawsMade(), 0);
     }},
    {"WhiteDealsEighteenToTheFrontOfItsLane",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 1, 30);
         Minor* white = t.place(true, "The_White", 2, 2);
         Minor* back = t.place(false, "II_DaKuaiTou", 3, 2);
         Minor* front = t.place(false, "II_DaKuaiTou", 2, 2);
         Minor* other = t.place(false, "II_DaKuaiTou", 1, 1);
         white->C_useSkill();
         EXPECT_EQ(front->getcurrentHealth(), 12);
         EXPECT_EQ(back->getcurrentHealth(), 30);
         EXPECT_EQ(other->getcurrentHealth(), 30);
     }},
    {"WhiteShadowHasWhitesRulesUnderItsOwnId",
     [](CardMatch& t) {
         Minor* shadow = t.place(true, "The_WhiteX", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 2, 3);  // no front in lane 1: a random enemy
         EXPECT_EQ(shadow->A_cardID(), 44);
         shadow->C_useSkill();
         EXPECT_EQ(foe->getcurrentHealth(), -8);
     }},
    {"WhiteWithoutATargetDoesNothing",
     [](CardMatch& t) {
         Minor* white = t.place(true, "The_White", 1, 1);
         t.clearGot();
         white->C_useSkill();
         EXPECT_EQ(t.lastAffect(white), "<none>");
     }},
    {"MangDealsItsMissingHealthToItsLaneInRowOrder",
     [](CardMatch& t) {
         Minor* mang = t.place(true, "The_Mang", 1, 2);
         Minor* back = t.place(false, "II_DaKuaiTou", 3, 2);
         Minor* front = t.place(false, "II_DaKuaiTou", 1, 2);
         Minor* aside = t.place(false, "II_DaKuaiTou", 1, 1);
         hurt(mang, 4);
         std::vector<Minor*> order;
         cardtest::OnEvent<MinorDamagedEvent> spy(
             t.g, 0, [&](MinorDamagedEvent& e) { order.push_back(e.getMinor()); });
         t.clearGot();
         mang->C_useSkill();
         EXPECT_EQ(order, (std::vector<Minor*>{front, back}));
         EXPECT_EQ(front->getcurrentHealth(), 6);
         EXPECT_EQ(back->getcurrentHealth(), 6);
         EXPECT_EQ(aside->getcurrentHealth(), 10);
         EXPECT_EQ(t.lastAffect(mang), front->getUniqueId() + " " + back->getUniqueId());
     }},
    {"MangAtFullHealthStillDealsZero",
     [](CardMatch& t) {
         Minor* mang = t.place(true, "The_Mang", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 2, 1);
         t.clearGot();
         mang->C_useSkill();
         EXPECT_TRUE(t.saw("Minor|type:damaged,uuid:" + foe->getUniqueId() + ",count:0,damagetype:skill"));
         EXPECT_EQ(foe->getcurrentHealth(), 10);
     }},
};
CARD_CASES(DamageDealt, kDamageDealt);

const Case kAfterDamage[] = {
    {"AlchemistGainsACoinFromItsOwnSkill",
     [](CardMatch& t) {
         Minor* alchemist = t.place(true, "II_LianJinShuShi", 1, 1);
         t.clearGot();
         alchemist->C_useSkill();
         EXPECT_EQ(alchemist->getcurrentHealth(), 9);
         EXPECT_EQ(t.coins(true), 2);
         EXPECT_TRUE(t.saw("Minor|type:triggered,uuid:" + alchemist->getUniqueId()));
     }},
    {"AlchemistGainsOneCoinPerHitFromACard",
     [](CardMatch& t) {
         Minor* alchemist = t.place(true, "II_LianJinShuShi", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         foe->Attack(alchemist);
         foe->Attack(alchemist);
         EXPECT_EQ(t.coins(true), 3);
     }},
    {"AlchemistGainsFromAHitThatALaterRuleCancels",
     [](CardMatch& t) {
         Minor* alchemist = t.place(true, "II_LianJinShuShi", 1, 1);
         cardtest::OnEvent<MinorDamagedEvent> shield(t.g, 1,
                                                     [](MinorDamagedEvent& e) { e.setCancelled(true); });
         hurt(alchemist, 5);
         EXPECT_EQ(alchemist->getcurrentHealth(), 10);
         EXPECT_EQ(t.coins(true), 2);
     }},
    {"AlchemistGainsFromAHitItsShieldAbsorbs",
     [](CardMatch& t) {
         Minor* alchemist = t.place(true, "II_LianJinShuShi", 1, 1);
         buffs::Buff::give<Shield>(alchemist, 5, 2);
         hurt(alchemist, 3);
         EXPECT_EQ(alchemist->getcurrentHealth(), 10);
         EXPECT_EQ(t.coins(true), 2);
     }},
    {"AlchemistIgnoresDamageToOthers",
     [](CardMatch& t) {
         t.place(true, "II_LianJinShuShi", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         hurt(ally, 1);
         EXPECT_EQ(t.coins(true), 1);
     }},
    {"AssassinStrikesADamagedTargetBeforeItsTurn",
     [](CardMatch& t) {
         t.stats("I_ShuangRenCiKe", 2, 5);
         Minor* assassin = t.place(true, "I_ShuangRenCiKe", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         hurt(foe, 1);
         std::vector<int> healthAtAction;
         cardtest::OnEvent<MinorActionEvent> probe(t.g, 3, [&](MinorActionEvent& e) {
             if (e.getMinor() == assassin) healthAtAction.push_back(foe->getcurrentHealth());
         });
         t.clearGot();
         assassin->action();
         EXPECT_EQ(healthAtAction, std::vector<int>{7});  // 9 - 2 before the action is decided
         EXPECT_EQ(foe->getcurrentHealth(), 5);           // then its attack
         EXPECT_EQ(t.lastAffect(assassin), foe->getUniqueId());
     }},
    {"AssassinAddsNoHitOnAnUndamagedTarget",
     [](CardMatch& t) {
         t.stats("I_ShuangRenCiKe", 2, 5);
         Minor* assassin = t.place(true, "I_ShuangRenCiKe", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         assassin->action();
         EXPECT_EQ(foe->getcurrentHealth(), 8);
     }},
};
CARD_CASES(AfterDamage, kAfterDamage);

}  // namespace
