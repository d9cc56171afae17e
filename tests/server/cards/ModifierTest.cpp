// Damage modifiers, buffs that cards give, and what cards do at fight start and end.

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/buffs/Buff.h"
#include "server/buffs/Flame.h"
#include "server/buffs/Shield.h"
#include "server/cards/I_JinGuLingHun.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

using cardtest::hurt;

// Checks how cards change the damage they deal or take, and which buffs they put on others. The
// cases drive single steps by hand: Attack or Damage for one hit, C_useSkill for the skill alone,
// action for a whole turn and fightFinish for what ends with the fight. OnEvent listeners are
// slipped between the cards' own by priority, where a higher number is heard earlier, and stay
// active as long as the object lives. Cards start at 10 health unless stats says otherwise, so the
// expected values are 10 less the hits.
const Case kDamageModifiers[] = {
    {"BoundSoulCancelsTheFirstHitAndGrowsForGood",
     [](CardMatch& t) {
         t.stats("I_JinGuLingHun", 1, 5);
         t.stats("II_DaKuaiTou", 3, 10);
         Minor* soul = t.place(true, "I_JinGuLingHun", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         t.clearGot();
         // The first hit of 3 is cancelled: health stays 5 and power grows by 2, from 1 to 3.
         foe->Attack(soul);
         EXPECT_EQ(soul->getcurrentHealth(), 5);
         EXPECT_EQ(soul->getcurrentPower(), 3);
         EXPECT_TRUE(t.saw("Minor|type:triggered,uuid:" + soul->getUniqueId()));
         // The guard works once, so the second hit lands in full: 5 - 3 = 2.
         foe->Attack(soul);
         EXPECT_EQ(soul->getcurrentHealth(), 2);
         t.fightFinish(0);
         EXPECT_EQ(soul->getcurrentPower(), 3);  // kept after the fight
     }},
    {"BoundSoulSpendsItsGuardOnAZeroHit",
     [](CardMatch& t) {
         // The typed place returns the card's own class, which is needed to call spent().
         auto* soul = t.place<I_JinGuLingHun>(true, "I_JinGuLingHun", 1, 1);
         // A hit of 0 costs no health but still uses up the guard, so the next hit of 2 gets
         // through.
         hurt(soul, 0);
         EXPECT_TRUE(soul->spent());
         hurt(soul, 2);
         EXPECT_EQ(soul->getcurrentHealth(), 8);
     }},
    {"BoundSoulSpendsItsGuardOnAHitAlreadyCancelled",
     [](CardMatch& t) {
         auto* soul = t.place<I_JinGuLingHun>(true, "I_JinGuLingHun", 1, 1);
         {
             // Priority 2 puts this listener ahead of the soul's own, so the soul sees a hit that
             // is already cancelled. The block ends the listener before the second hit, which must
             // land: 10 - 4 = 6.
             cardtest::OnEvent<MinorDamagedEvent> shield(t.g, 2,
                                                         [](MinorDamagedEvent& e) { e.setCancelled(true); });
             hurt(soul, 4);
         }
         EXPECT_TRUE(soul->spent());
         // The growth comes with spending the guard, even though something else stopped the hit.
         EXPECT_EQ(soul->getcurrentPower(), 3);
         hurt(soul, 4);
         EXPECT_EQ(soul->getcurrentHealth(), 6);
     }},
    {"BoundSoulCancelsAHitFromACardBeforeItsShieldHearsIt",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 3, 10);
         auto* soul = t.place<I_JinGuLingHun>(true, "I_JinGuLingHun", 1, 1);
         auto shield = buffs::Buff::give<Shield>(soul, 5, 2);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         foe->Attack(soul);
         EXPECT_TRUE(soul->spent());
         EXPECT_EQ(soul->getcurrentHealth(), 10);
         EXPECT_EQ(shield->getAmount(), 5);  // the cancelled hit never reached the shield
         // With the guard gone the shield takes the whole hit: 5 - 3 leaves 2, and health stays at
         // 10.
         foe->Attack(soul);
         EXPECT_EQ(shield->getAmount(), 2);
         EXPECT_EQ(soul->getcurrentHealth(), 10);
     }},
    {"MoonHitsWeakerCardsHarder",
     [](CardMatch& t) {
         t.stats("The_Yue", 3, 10);
         t.stats("II_DaKuaiTou", 2, 10);
         Minor* yue = t.place(true, "The_Yue", 1, 1);
         Minor* weak = t.place(false, "II_DaKuaiTou", 1, 1);
         // Power 3 against power 2 costs the weaker card 4, one more than the attacker's power.
         // Its own power is left alone.
         yue->Attack(weak);
         EXPECT_EQ(weak->getcurrentHealth(), 6);
         EXPECT_EQ(weak->getcurrentPower(), 2);
     }},
    {"MoonWeakensCardsAsStrongAsItForTheFight",
     [](CardMatch& t) {
         t.stats("The_Yue", 3, 10);
         t.stats("II_DaKuaiTou", 3, 10);
         Minor* yue = t.place(true, "The_Yue", 1, 1);
         Minor* equal = t.place(false, "II_DaKuaiTou", 1, 1);
         // Against equal power the hit stays at 3, and the target loses one power instead, from 3
         // to 2, until the fight ends.
         yue->Attack(equal);
         EXPECT_EQ(equal->getcurrentHealth(), 7);
         EXPECT_EQ(equal->getcurrentPower(), 2);
         t.fightFinish(1);
         EXPECT_EQ(equal->getcurrentPower(), 3);
         equal->Attack(yue);  // others' hits are not changed
         EXPECT_EQ(yue->getcurrentHealth(), 7);
     }},
    {"XunPutsOutABurningAttackerAndTakesOne",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 4, 10);
         Minor* xun = t.place(true, "The_Xun", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         buffs::Buff::give<Flame>(foe, 3, BuffTag::Negative);
         t.clearGot();
         // The attack of 4 is cut to 1 and the attacker's flame is removed in exchange.
         foe->Attack(xun);
         EXPECT_EQ(xun->getcurrentHealth(), 9);
         EXPECT_FALSE(foe->containsBuff("Flame"));
         EXPECT_TRUE(t.saw("Minor|type:triggered,uuid:" + xun->getUniqueId()));
     }},
    {"XunCannotPutOutALockedBurning",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 4, 10);
         Minor* xun = t.place(true, "The_Xun", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         // A locked flame cannot be removed, yet the hit is still cut to 1: the reduction depends
         // on the attacker burning, not on the flame going out.
         buffs::Buff::give<Flame>(foe, -1, BuffTag::Locked);
         foe->Attack(xun);
         EXPECT_EQ(xun->getcurrentHealth(), 9);
         EXPECT_TRUE(foe->containsBuff("Flame"));
     }},
    {"XunLeavesSkillHitsOneHitsAndUnburntAttackers",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 4, 10);
         Minor* xun = t.place(true, "The_Xun", 1, 1);
         Minor* burning = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* plain = t.place(false, "II_DaKuaiTou", 1, 2);
         buffs::Buff::give<Flame>(burning, 3, BuffTag::Negative);
         // Damage is called on the card that is hit, and its first argument is the source. This
         // hit lands on the burning card and has no source, so Xun's rule has to cope with a null
         // attacker and leave the flame alone.
         burning->Damage(nullptr, DamageType::Attack, 0);
         // Neither of these hits is reduced: the first is a skill hit, and the second is already
         // down to 1. Both leave the flame burning.
         xun->Damage(burning, DamageType::Skill, 4);
         xun->Damage(burning, DamageType::Attack, 1);
         plain->Attack(xun);
         EXPECT_EQ(xun->getcurrentHealth(), 10 - 4 - 1 - 4);
         EXPECT_TRUE(burning->containsBuff("Flame"));
     }},
    {"WitherMageCursesItsTargetUntilTheFightEnds",
     [](CardMatch& t) {
         Minor* mage = t.place(true, "II_DiaoLingFaShi", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         mage->C_useSkill();
         EXPECT_EQ(t.lastAffect(mage), foe->getUniqueId());
         hurt(foe, 2);
         // By now the foe has lost 3 although the hit was 2. After the fight the same hit takes
         // exactly 2, from 7 to 5.
         EXPECT_EQ(foe->getcurrentHealth(), 7);
         t.fightFinish(0);
         hurt(foe, 2);
         EXPECT_EQ(foe->getcurrentHealth(), 5);
     }},
    {"ShieldRobotShieldsTheWeakestAllyTiesToTheLater",
     [](CardMatch& t) {
         Minor* robot = t.place(true, "II_HuDunJiQiRen", 1, 1);
         Minor* a = t.place(true, "II_DaKuaiTou", 1, 2);
         Minor* b = t.place(true, "II_DaKuaiTou", 1, 3);
         robot->C_useSkill();
         // a and b tie at 10 health, and the later cell wins.
         EXPECT_EQ(t.lastAffect(robot), b->getUniqueId());
         EXPECT_TRUE(b->containsBuff("Shield"));
         hurt(b, 7);
         // Of the 7 damage the shield takes 5 and the card 2.
         EXPECT_EQ(b->getcurrentHealth(), 8);
         hurt(a, 3);  // 7 against b's 8
         robot->C_useSkill();
         EXPECT_EQ(t.lastAffect(robot), a->getUniqueId());
     }},
};
CARD_CASES(DamageModifiers, kDamageModifiers);

const Case kBuffsGiven[] = {
    {"SparkStaffSetsItsTargetBurningBeforeTheTurn",
     [](CardMatch& t) {
         Minor* staff = t.place(true, "I_HuoHuaFaZhang", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         // Declared before the listener that refers to it, so it is still alive when the listener
         // is destroyed.
         bool burningAtAttack = false;
         // Priority 5 hears the hit early and records whether the flame is already there. The
         // check on the card ignores hits on others, and the flag is read before the foe's own
         // turn can bring more damage.
         cardtest::OnEvent<MinorDamagedEvent> probe(t.g, 5, [&](MinorDamagedEvent& e) {
             if (e.getMinor() == foe) burningAtAttack = foe->containsBuff("Flame");
         });
         // Uses action and not C_useSkill, because the fire is tied to the staff's turn.
         staff->action();
         EXPECT_TRUE(burningAtAttack);
         foe->action();  // burns once after its own turn, then the flame is gone
         // 10 less 2: one for the staff's hit and one for the single burn.
         EXPECT_EQ(foe->getcurrentHealth(), 8);
         EXPECT_FALSE(foe->containsBuff("Flame"));
     }},
    {"SparkStaffLightsNothingOnACancelledTurn",
     [](CardMatch& t) {
         Minor* staff = t.place(true, "I_HuoHuaFaZhang", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         // At priority 2 the turn is cancelled before the staff's own reaction to it, which must
         // then light nothing.
         cardtest::OnEvent<MinorActionEvent> stun(t.g, 2, [](MinorActionEvent& e) { e.setCancelled(true); });
         staff->action();
         EXPECT_FALSE(foe->containsBuff("Flame"));
     }},
    {"JugglerDrawingNoneAffectsAnEmptyList",
     [](CardMatch& t) {
         Minor* juggler = t.place(true, "II_HuoYanZaShuaZhe", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         // The juggler's first draw is the number of throws; 0 means that no enemy draws follow.
         t.draws().then(0);
         t.clearGot();
         juggler->C_useSkill();
         EXPECT_EQ(t.lastAffect(juggler), "");
         EXPECT_EQ(foe->getcurrentHealth(), 10);
     }},
    {"JugglerHitsTheSameEnemyOnlyOnce",
     [](CardMatch& t) {
         Minor* juggler = t.place(true, "II_HuoYanZaShuaZhe", 1, 1);
         Minor* a = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* b = t.place(false, "II_DaKuaiTou", 1, 2);
         // Two throws, both at enemy index 1, which is b. The repeat is dropped: b is listed once
         // and loses 1 health, not 2.
         t.draws().then({2, 1, 1});
         juggler->C_useSkill();
         EXPECT_EQ(t.lastAffect(juggler), b->getUniqueId());
         EXPECT_EQ(b->getcurrentHealth(), 9);
         EXPECT_EQ(a->getcurrentHealth(), 10);
         EXPECT_EQ(buffs::Buff::of(b->getBuff("Flame"))->getKeepTime(), 2);
     }},
    {"JugglerHitsTwoEnemiesAndSetsThemBurning",
     [](CardMatch& t) {
         Minor* juggler = t.place(true, "II_HuoYanZaShuaZhe", 1, 1);
         Minor* a = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* b = t.place(false, "II_DaKuaiTou", 1, 2);
         t.draws().then({2, 1, 0});
         juggler->C_useSkill();
         // The ids follow the order of the draws, index 1 and then 0, not the order of the cells.
         EXPECT_EQ(t.lastAffect(juggler), b->getUniqueId() + " " + a->getUniqueId());
         EXPECT_TRUE(a->containsBuff("Flame"));
         EXPECT_TRUE(b->containsBuff("Flame"));
         EXPECT_EQ(a->getcurrentHealth(), 9);
     }},
    {"MoonTomeWeakensEveryEnemyForTheFight",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 3, 10);
         Minor* tome = t.place(true, "The_Elin_YueGuangMoDian", 1, 1);
         Minor* a = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* b = t.place(false, "II_DaKuaiTou", 3, 3);
         Minor* mine = t.place(true, "II_DaKuaiTou", 1, 2);
         tome->C_useSkill();
         // Each enemy loses 2 power, 3 to 1, including the one in the far corner.
         EXPECT_EQ(a->getcurrentPower(), 1);
         EXPECT_EQ(b->getcurrentPower(), 1);
         EXPECT_EQ(mine->getcurrentPower(), 3);
         t.fightFinish(0);
         EXPECT_EQ(a->getcurrentPower(), 3);
     }},
    {"FollowerHealsADrawnDamagedAllyByOneWithoutAffect",
     [](CardMatch& t) {
         Minor* follower = t.place(true, "II_GuangMingZhuiSuiZhe", 1, 1);
         Minor* a = t.place(true, "II_DaKuaiTou", 1, 2);
         hurt(a, 3);
         hurt(follower, 3);
         // One value is enough: no enemy is on the board, so the heal itself causes no second draw
         // for someone to weaken.
         t.draws().then(0);  // damaged: follower, a
         t.clearGot();
         follower->C_useSkill();
         EXPECT_EQ(follower->getcurrentHealth(), 8);
         EXPECT_EQ(a->getcurrentHealth(), 7);
         EXPECT_EQ(t.lastAffect(follower), "<none>");
     }},
    {"FollowerWeakensAStrongEnemyOnEveryHealAttemptOfItsSide",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 3, 10);
         t.place(true, "II_GuangMingZhuiSuiZhe", 1, 1);
         Minor* full = t.place(true, "I_MoLiZhiYuan", 1, 2);
         Minor* weak = t.place(false, "I_MoLiZhiYuan", 1, 1);
         Minor* strong = t.place(false, "II_DaKuaiTou", 1, 2);
         // The follower reacts to the attempt. Only the enemy with more than 2 power is a
         // candidate, so strong drops from 3 to 2 and weak keeps its 1.
         full->Heal(2);  // a heal that ends cancelled still counts
         EXPECT_EQ(strong->getcurrentPower(), 2);
         EXPECT_EQ(weak->getcurrentPower(), 1);
         full->Heal(2);  // no enemy above 2 power now: nothing, and no draw
         EXPECT_EQ(strong->getcurrentPower(), 2);
         weak->Heal(2);  // the other side's heals do nothing
         // The one draw belongs to the first heal: a single candidate is still drawn for, while an
         // empty list costs no draw.
         EXPECT_EQ(t.draws().drawsMade(), 1);
     }},
    {"LightHealsItselfAsMuchAsAnAllyIsHealed",
     [](CardMatch& t) {
         Minor* light = t.place(true, "The_Light", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         hurt(light, 5);
         hurt(ally, 3);
         // The light copies the 2 restored, 5 to 7.
         ally->Heal(2);
         EXPECT_EQ(light->getcurrentHealth(), 7);
         // The ally stands at 9, so only 1 of the 5 counts, and the light gains 1 as well.
         ally->Heal(5);  // heals the missing 1
         EXPECT_EQ(light->getcurrentHealth(), 8);
         ally->Heal(2);  // full: the heal ends cancelled
         EXPECT_EQ(light->getcurrentHealth(), 8);
     }},
    {"TwoLightsDoNotFeedEachOther",
     [](CardMatch& t) {
         Minor* a = t.place(true, "The_Light", 1, 1);
         Minor* b = t.place(true, "The_Light", 1, 2);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 3);
         hurt(a, 5);
         hurt(b, 5);
         hurt(ally, 5);
         // a rises to 6, and b must not copy it. If lights answered each other's heals, one heal
         // would set off a chain between them.
         a->Heal(1);
         EXPECT_EQ(b->getcurrentHealth(), 5);
         // Both lights copy the ally's 2: a goes from 6 to 8 and b from 5 to 7. Any higher value
         // would mean that they also copied each other.
         ally->Heal(2);
         EXPECT_EQ(a->getcurrentHealth(), 8);
         EXPECT_EQ(b->getcurrentHealth(), 7);
     }},
};
CARD_CASES(BuffsGiven, kBuffsGiven);

}  // namespace
