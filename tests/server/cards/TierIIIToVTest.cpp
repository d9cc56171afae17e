// The cards of tiers III to V by behaviour family: damage modifiers, reactions after damage, heals,
// deaths, action rewrites and cancellations, cooldown changes, coins, hero powers, terrain laid by
// cards, win priorities and placement scores.

#include <cmath>

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/ActionController.h"
#include "server/CardRegistry.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGrid.h"
#include "server/buffs/Buff.h"
#include "server/buffs/Flame.h"
#include "server/cards/IV_AnYingLieShou.h"
#include "server/cards/V_LingHunXueJia.h"
#include "server/cards/V_YanMieZhiShen.h"
#include "server/terrain/SE_LightMountain.h"
#include "server/terrain/SE_Shadow.h"
#include "server/terrain/SE_Shelter.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

// Puts Flame on a card directly, with no fire card acting, so a case can set up a burning card and
// then count only the damage done by the card it tests.
void burn(Minor* m) {
    buffs::Buff::give<Flame>(m, 2, BuffTag::Negative);
}
// Builds the start of a damage message up to the id of the card that was hurt, not of the one that
// hurt it. Callers append the fields that follow in the message's own order: count, then
// damagetype, then damager.
std::string damagedBy(const Minor* victim) {
    return "Minor|type:damaged,uuid:" + victim->getUniqueId();
}
// A cell without terrain gives false, since a dynamic_cast of a null pointer is null, and terrain
// derived from T also counts. The cell pointer itself is not checked, so the coordinates must
// exist on that side of the board.
template <class T>
bool terrainIs(CardMatch& t, int x, int y, bool red) {
    return dynamic_cast<T*>(t.g->board->getGrid(x, y, red)->getEnvironment()) != nullptr;
}

const Case kUpperDamageModifiers[] = {
    {"DefenderTakesOneLessFromCardsAndAllFromTerrain",
     [](CardMatch& t) {
         Minor* d = t.place(true, "III_FangYuZhe", 1, 1);
         Minor* a = t.place(false, "II_DaKuaiTou", 1, 1);
         a->action();  // a 1-power attack
         // 1 - 1 = 0, so health stays at 10, yet the damage message still goes out with count 0.
         // Code that reacts to damage can therefore meet a hit of zero.
         EXPECT_EQ(d->getcurrentHealth(), 10);
         EXPECT_TRUE(t.saw(damagedBy(d) + ",count:0"));
         t.stats("II_DaKuaiTou", 4, 10);
         // A fresh attacker carries the new power of 4: 4 - 1 = 3, and 10 drops to 7.
         t.place(false, "II_DaKuaiTou", 1, 2)->Attack(d);
         EXPECT_EQ(d->getcurrentHealth(), 7);
         // Terrain damage has no attacker, hence the null source, and the reduction does not apply
         // to it: 7 - 3 = 4.
         d->Damage(nullptr, DamageType::Environment, 3);
         EXPECT_EQ(d->getcurrentHealth(), 4);
     }},
    {"JudgeDoublesItsHitsOnTheBackRowsOnly",
     [](CardMatch& t) {
         t.stats("IV_CaiJueZhe", 2, 10);
         Minor* j = t.place(true, "IV_CaiJueZhe", 1, 1);
         Minor* front = t.place(false, "II_DaKuaiTou", 1, 2);
         Minor* middle = t.place(false, "II_DaKuaiTou", 2, 1);
         Minor* back = t.place(false, "II_DaKuaiTou", 3, 3);
         // Attack names its victim, so target choice plays no part. With power 2 the card in row 1
         // loses 2 (10 to 8), while those in rows 2 and 3 lose 2 x 2 = 4 (10 to 6).
         j->Attack(front);
         j->Attack(middle);
         j->Attack(back);
         EXPECT_EQ(front->getcurrentHealth(), 8);
         EXPECT_EQ(middle->getcurrentHealth(), 6);
         EXPECT_EQ(back->getcurrentHealth(), 6);
         // The attacker is a plain card of power 1 hitting a row 3 card of its own side: 6 - 1 =
         // 5. A result of 4 would mean the doubling had leaked to attacks the judge did not make.
         front->Attack(back);  // only its own hits
         EXPECT_EQ(back->getcurrentHealth(), 5);
     }},
    {"PhoenixKnightTakesOneLessFromABurningAttacker",
     [](CardMatch& t) {
         t.stats("II_DaKuaiTou", 3, 10);
         Minor* k = t.place(true, "IV_FengHuangQiShi", 1, 1);
         Minor* plain = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* hot = t.place(false, "II_DaKuaiTou", 1, 2);
         // Both attackers have power 3, so burning is the only difference between them: the plain
         // one takes 10 to 7, the burning one deals 3 - 1 = 2 and takes 7 to 5.
         burn(hot);
         plain->Attack(k);
         EXPECT_EQ(k->getcurrentHealth(), 7);
         hot->Attack(k);
         EXPECT_EQ(k->getcurrentHealth(), 5);
     }},
    {"PhoenixKnightSkillBurnsEveryEnemyForOneTurn",
     [](CardMatch& t) {
         Minor* k = t.place(true, "IV_FengHuangQiShi", 1, 1);
         Minor* e1 = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* e2 = t.place(false, "II_DaKuaiTou", 3, 3);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         // Messages from the set-up are dropped here, so that the lastAffect check below looks at
         // the skill alone. The skill burns cards without reporting them as affected.
         t.clearGot();
         k->C_useSkill();
         EXPECT_TRUE(e1->containsBuff("Flame") && e2->containsBuff("Flame"));
         EXPECT_FALSE(ally->containsBuff("Flame"));
         EXPECT_EQ(t.lastAffect(k), "<none>");
         // The card's own action uses up its single turn of Flame: it costs 1 health, 10 to 9, and
         // the buff is gone afterwards.
         e1->action();
         EXPECT_EQ(e1->getcurrentHealth(), 9);
         EXPECT_FALSE(e1->containsBuff("Flame"));
     }},
    {"AnnihilatorHitsOneTwoThreeAcrossFightsAndMoves",
     [](CardMatch& t) {
         // The typed form of place returns the concrete class, which is needed to read
         // blackHoles() further down.
         auto* a = t.place<V_YanMieZhiShen>(true, "V_YanMieZhiShen", 1, 1);
         t.stats("II_DaKuaiTou", 1, 20);
         Minor* e1 = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* e2 = t.place(false, "II_DaKuaiTou", 2, 3);
         // Each use hits both enemies for one more than the use before: 20 - 1 = 19, 19 - 2 = 17
         // and, after the move, 17 - 3 = 14. The second enemy is checked only at the end, where 14
         // proves it took all three hits.
         a->C_useSkill();
         EXPECT_EQ(e1->getcurrentHealth(), 19);
         a->C_useSkill();
         EXPECT_EQ(e1->getcurrentHealth(), 17);
         t.fightFinish(0);
         ServerGrid* other = t.g->board->getGrid(2, 2, true);
         // The cell is enabled before the card is put on it. The ASSERT ends the case if the move
         // is refused, because the later numbers mean nothing unless it happened.
         other->enable();
         ASSERT_TRUE(other->setMinor(a));  // a move
         // The two stacks gained so far outlive both the end of the fight and the change of cell,
         // so the next use deals 3 and not 1.
         EXPECT_EQ(a->blackHoles(), 2);
         a->C_useSkill();
         EXPECT_EQ(e1->getcurrentHealth(), 14);
         EXPECT_EQ(e2->getcurrentHealth(), 14);
         EXPECT_EQ(a->blackHoles(), 3);
         // One message for each use and none from the move: carrying the stacks to another cell
         // must not announce them again.
         EXPECT_EQ(
             t.count(
                 "Minor|type:initBuff,buffname:BlackHole,buffdisplay:湮灭之力,buffdescription:技能伤害+1"),
             3);
         EXPECT_EQ(t.lastAffect(a), e1->getUniqueId() + " " + e2->getUniqueId());
     }},
    {"ShadowHunterHitsItsTargetFourTimesForOne",
     [](CardMatch& t) {
         Minor* h = t.place(true, "IV_AnYingLieShou", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         t.clearGot();
         h->C_useSkill();
         EXPECT_EQ(e->getcurrentHealth(), 6);
         // The four points arrive as four separate messages of 1, not as one of 4, so whatever
         // reacts to damage gets four chances to do so.
         EXPECT_EQ(t.count(damagedBy(e) + ",count:1,damagetype:skill"), 4);
         EXPECT_EQ(t.lastAffect(h), "<none>");
     }},
    {"MoonEclipseHurtsEnemiesAtThreeAndDrainsThoseAbove",
     [](CardMatch& t) {
         Minor* y = t.place(true, "V_YueShi", 1, 1);
         // stats sets the numbers that cards placed afterwards start with, while cards already on
         // the board keep theirs. That is how one card class yields enemies of power 3, 4 and 2
         // here, and why each stats call must come before its place.
         t.stats("II_DaKuaiTou", 3, 10);
         Minor* three = t.place(false, "II_DaKuaiTou", 1, 1);
         t.stats("II_DaKuaiTou", 4, 10);
         Minor* four = t.place(false, "II_DaKuaiTou", 1, 2);
         t.stats("II_DaKuaiTou", 2, 10);
         Minor* two = t.place(false, "II_DaKuaiTou", 1, 3);
         // One use sorts the enemies by the power they had when it began: exactly 3 loses 3
         // health, above 3 loses 1 power, below 3 is left alone.
         y->C_useSkill();
         EXPECT_EQ(three->getcurrentHealth(), 7);
         EXPECT_EQ(three->getcurrentPower(), 3);
         EXPECT_EQ(four->getcurrentHealth(), 10);  // drained to 3, not hurt in the same use
         EXPECT_EQ(four->getcurrentPower(), 3);
         EXPECT_EQ(two->getcurrentHealth(), 10);
         EXPECT_EQ(two->getcurrentPower(), 2);
     }},
    {"StarMessengerFinishesAWeakEnemyAndOnlyDrainsAStrongOne",
     [](CardMatch& t) {
         Minor* s = t.place(true, "IV_XingYueXinShi", 1, 1);
         t.stats("II_DaKuaiTou", 2, 10);
         Minor* weak = t.place(false, "II_DaKuaiTou", 1, 1);
         // The drain comes first: 2 - 2 = 0 power, and reaching 0 brings the finishing hit of 99
         // against 10 health.
         s->C_useSkill();
         EXPECT_EQ(weak->getcurrentPower(), 0);
         EXPECT_TRUE(weak->isAlreadyDead());
         EXPECT_TRUE(t.saw(damagedBy(weak) + ",count:99"));
         t.stats("II_DaKuaiTou", 3, 10);
         // 3 - 2 = 1 leaves some power, so there is no finishing hit and health stays at 10.
         // Together with the card above, this pins the limit between power 2 and power 3.
         Minor* strong = t.place(false, "II_DaKuaiTou", 1, 2);
         s->C_useSkill();
         EXPECT_EQ(strong->getcurrentPower(), 1);
         EXPECT_EQ(strong->getcurrentHealth(), 10);
     }},
    {"StarMessengerBreaksTiesByItsDraw",
     [](CardMatch& t) {
         Minor* s = t.place(true, "IV_XingYueXinShi", 1, 1);
         // The skill takes 2 power from the strongest enemy. The pair runs 5 and 5, 3 and 5, 3 and
         // 3, then 3 and 1, so only the first and third uses meet a tie and need a draw.
         t.stats("II_DaKuaiTou", 5, 10);
         Minor* first = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* second = t.place(false, "II_DaKuaiTou", 1, 2);
         t.draws().then(5);  // below 6: the first stays chosen
         s->C_useSkill();
         EXPECT_EQ(first->getcurrentPower(), 3);
         s->C_useSkill();  // 5 is now above 3: the second is chosen without a draw
         EXPECT_EQ(second->getcurrentPower(), 3);
         // One draw after two uses proves that an untied choice takes nothing from the queue. An
         // extra draw there would shift every later scripted value by one.
         EXPECT_EQ(t.draws().drawsMade(), 1);
         t.draws().then(6);  // 3 and 3: a draw of 6 takes the later one
         s->C_useSkill();
         EXPECT_EQ(first->getcurrentPower(), 3);
         EXPECT_EQ(second->getcurrentPower(), 1);
     }},
    {"FireWitchBurnsItsTargetAndHitsOncePerBurningCard",
     [](CardMatch& t) {
         Minor* w = t.place(true, "III_HuoYanWuNv", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         // The target is set alight before the burning cards are counted, so even on a board with
         // no fire it counts itself: 10 - 1 = 9.
         w->C_useSkill();
         EXPECT_EQ(e->getcurrentHealth(), 9);  // only its target burns
         EXPECT_TRUE(e->containsBuff("Flame"));
         // One more burning card on each side, since the count takes in both. With the target that
         // makes three, and 9 - 3 = 6.
         burn(t.place(false, "II_DaKuaiTou", 2, 2));
         burn(t.place(true, "II_DaKuaiTou", 2, 2));
         w->C_useSkill();  // the target's burning merged: three burning cards
         EXPECT_EQ(e->getcurrentHealth(), 6);
     }},
    {"FlameJudgeHitsTheBurningEnemiesOnly",
     [](CardMatch& t) {
         Minor* j = t.place(true, "III_HuoYanShenPanGuan", 1, 1);
         Minor* hot = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* cold = t.place(false, "II_DaKuaiTou", 1, 2);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         // An enemy and an ally both burn while another enemy does not, so the case tells apart
         // the two conditions: only a card that is both burning and an enemy loses 2 health.
         burn(hot);
         burn(ally);
         j->C_useSkill();
         EXPECT_EQ(hot->getcurrentHealth(), 8);
         EXPECT_EQ(cold->getcurrentHealth(), 10);
         EXPECT_EQ(ally->getcurrentHealth(), 10);
         EXPECT_EQ(t.lastAffect(j), hot->getUniqueId());
     }},
    {"PhoenixGodHitsEveryBurningCardOfBothSides",
     [](CardMatch& t) {
         Minor* p = t.place(true, "V_FengHuangZhiShen", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         Minor* hot = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* cold = t.place(false, "II_DaKuaiTou", 1, 2);
         // The god burns as well and gets no exemption from its own skill: every burning card,
         // itself and its ally included, drops by 8 from 10 to 2.
         burn(p);
         burn(ally);
         burn(hot);
         p->C_useSkill();
         EXPECT_EQ(p->getcurrentHealth(), 2);
         EXPECT_EQ(ally->getcurrentHealth(), 2);
         EXPECT_EQ(hot->getcurrentHealth(), 2);
         EXPECT_EQ(cold->getcurrentHealth(), 10);
     }},
};
// Hooks the table up as a test suite. A row added to the table needs nothing more, while a new
// table needs a line like this of its own.
CARD_CASES(UpperDamageModifiers, kUpperDamageModifiers);

const Case kUpperReactions[] = {
    {"TimeWarriorStrikesBackAfterAnAttackItSurvivesOnly",
     [](CardMatch& t) {
         t.stats("III_ShiKongZhanShi", 2, 10);
         Minor* s = t.place(true, "III_ShiKongZhanShi", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         // The enemy's hit of 1 takes the warrior from 10 to 9. The warrior survives and acts at
         // once, and its power of 2 takes the enemy from 10 to 8.
         e->action();
         EXPECT_EQ(s->getcurrentHealth(), 9);
         EXPECT_EQ(e->getcurrentHealth(), 8);
         // Skill, buff and terrain damage each cost the warrior 1 health but bring no answer: the
         // enemy stays at 8 and the number of action messages stays at one.
         s->Damage(e, DamageType::Skill, 1);
         s->Damage(nullptr, DamageType::Buff, 1);
         s->Damage(nullptr, DamageType::Environment, 1);
         EXPECT_EQ(e->getcurrentHealth(), 8);
         EXPECT_EQ(t.count("Minor|type:action,uuid:" + s->getUniqueId()), 1);
     }},
    {"TwoTimeWarriorsTradeBlowsUntilOneFalls",
     [](CardMatch& t) {
         t.g->actionController->setFirstDeathActioned();
         t.stats("III_ShiKongZhanShi", 1, 3);
         Minor* a = t.place(true, "III_ShiKongZhanShi", 1, 1);
         Minor* b = t.place(false, "III_ShiKongZhanShi", 1, 1);
         a->action();  // a, b, a, b, a: each hit it survives makes the other act again
         // From 3 health each: b 2, a 2, b 1, a 1, b 0. The dead b does not answer, which is what
         // ends the mutual recursion, so a acted three times and keeps 1 health.
         EXPECT_EQ(a->getcurrentHealth(), 1);
         EXPECT_EQ(b->getcurrentHealth(), 0);
         EXPECT_EQ(t.count("Minor|type:action,uuid:" + a->getUniqueId()), 3);
     }},
    {"TimeWarriorKilledByTheAttackDoesNotAct",
     [](CardMatch& t) {
         // With 1 health the first hit is fatal, so this covers the other side of the survival
         // condition: a dead warrior sends no action message.
         t.stats("III_ShiKongZhanShi", 1, 1);
         Minor* s = t.place(false, "III_ShiKongZhanShi", 1, 1);
         t.g->actionController->setFirstDeathActioned();
         t.place(true, "II_DaKuaiTou", 1, 1)->action();
         EXPECT_EQ(t.count("Minor|type:action,uuid:" + s->getUniqueId()), 0);
     }},
    {"FireSpriteAddsTwoToAttacksOnBurningEnemiesWhoeverAttacks",
     [](CardMatch& t) {
         t.place(true, "IV_HuoZhiJingLing", 2, 2);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* e2 = t.place(false, "II_DaKuaiTou", 2, 1);
         burn(e);
         // The sprite stands at (2, 2) and does not attack itself; it adds 2 to its ally's hit of
         // 1, so the burning enemy loses 3 and drops from 10 to 7.
         ally->action();
         EXPECT_EQ(e->getcurrentHealth(), 7);
         // The attacker is on the victim's own side, and the extra 2 still comes: 7 - 1 - 2 = 4.
         // What matters is the side of the burning card, not that of the attacker.
         e->Damage(e2, DamageType::Attack, 1);  // even an enemy's own ally
         EXPECT_EQ(e->getcurrentHealth(), 4);
         e->Damage(ally, DamageType::Skill, 1);  // no follow-up on Skill damage
         EXPECT_EQ(e->getcurrentHealth(), 3);
         e2->Damage(ally, DamageType::Attack, 1);  // not burning
         EXPECT_EQ(e2->getcurrentHealth(), 9);
         burn(ally);
         ally->Damage(e, DamageType::Attack, 1);  // its own side is spared
         EXPECT_EQ(ally->getcurrentHealth(), 9);
     }},
    {"ShadowWatcherHitsEveryEnemyThatFinishesATurn",
     [](CardMatch& t) {
         Minor* w = t.place(true, "III_AnYingGuanChaZhe", 3, 3);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         // From here on new cards have power 0, so the enemy's own attack hurts nobody and its
         // lost point can only come from the watcher. The ally was placed earlier and keeps power
         // 1, which the last check relies on.
         t.stats("II_DaKuaiTou", 0, 10);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         e->action();
         EXPECT_EQ(e->getcurrentHealth(), 9);
         EXPECT_EQ(t.lastAffect(w), e->getUniqueId());
         ally->action();
         EXPECT_EQ(ally->getcurrentHealth(), 10);
         EXPECT_EQ(e->getcurrentHealth(), 8);  // the ally's attack on the only enemy
     }},
    {"VoodooDollPaysItsKillerBackAndTheKillersDeathRulesRun",
     [](CardMatch& t) {
         t.g->actionController->setFirstDeathActioned();
         t.stats("III_WuDuWaWa", 1, 1);
         Minor* doll = t.place(true, "III_WuDuWaWa", 1, 1);
         Minor* killer = t.place(false, "II_DaKuaiTou", 1, 1);
         // This god stands on the killer's side and grows by 1 when an ally dies. Its maximum
         // going from 10 to 11 shows that the killer's death by payback runs the usual death
         // reactions and does not merely set its health to 0.
         Minor* god = t.place(false, "V_SiWangZhiShen", 2, 2);
         killer->action();
         EXPECT_EQ(t.lastAffect(doll), killer->getUniqueId());
         EXPECT_EQ(killer->getcurrentHealth(), 0);
         EXPECT_TRUE(killer->isAlreadyDead());
         EXPECT_EQ(god->getmaxHealth(), 11);
     }},
    {"VoodooDollBurnedToDeathDoesNothing",
     [](CardMatch& t) {
         t.stats("III_WuDuWaWa", 1, 1);
         Minor* doll = t.place(true, "III_WuDuWaWa", 1, 1);
         // Buff damage with a null source kills the doll without a killer, so there is nobody to
         // pay back and no card is reported as affected.
         doll->Damage(nullptr, DamageType::Buff, 1);
         EXPECT_TRUE(doll->isAlreadyDead());
         EXPECT_EQ(t.lastAffect(doll), "<none>");
     }},
    {"ChargerRobotGrowsOtherAlliesThatFinishATurnForGood",
     [](CardMatch& t) {
         Minor* c = t.place(true, "III_ChongNengJiQiRen", 2, 2);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 1);
         t.stats("II_DaKuaiTou", 1, 30);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         // Ending a turn earns the ally 1 power, from 1 to 2. The charger's own turn and the
         // enemy's turn earn nothing, so both stay at 1.
         ally->action();
         c->action();
         e->action();
         EXPECT_EQ(ally->getcurrentPower(), 2);
         EXPECT_EQ(c->getcurrentPower(), 1);
         EXPECT_EQ(e->getcurrentPower(), 1);
         // The gain is still there after the fight ends, unlike the light god's growth further
         // down, which is taken back.
         t.fightFinish(0);
         EXPECT_EQ(ally->getcurrentPower(), 2);
     }},
};
CARD_CASES(UpperReactions, kUpperReactions);

const Case kUpperHeals[] = {
    {"LightGodGrowsAnotherHealedAllyForTheFight",
     [](CardMatch& t) {
         Minor* god = t.place(true, "V_GuangMingZhiShen", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         // Traced: 10 - 3 = 7, healed by 2 to 9, then the growth adds 1 to maximum health, health
         // and power, giving 11, 10 and 2. The growth raises both health values, so a card healed
         // short of full stays short of full.
         ally->Damage(nullptr, DamageType::Buff, 3);
         ally->Heal(2);
         EXPECT_EQ(ally->getmaxHealth(), 11);
         EXPECT_EQ(ally->getcurrentHealth(), 10);
         EXPECT_EQ(ally->getcurrentPower(), 2);
         ally->Heal(5);  // the one point the growth left missing: it grows again
         EXPECT_EQ(ally->getmaxHealth(), 12);
         EXPECT_EQ(ally->getcurrentPower(), 3);
         ally->Heal(5);  // full: the heal ends cancelled, nothing more
         EXPECT_EQ(ally->getcurrentPower(), 3);
         // The god's own heal and the enemy's heal are both real ones on damaged cards, yet
         // neither raises power: only another card of the god's side grows.
         god->Damage(nullptr, DamageType::Buff, 3);
         god->Heal(2);
         EXPECT_EQ(god->getcurrentPower(), 1);
         foe->Damage(nullptr, DamageType::Buff, 3);
         foe->Heal(2);
         EXPECT_EQ(foe->getcurrentPower(), 1);
         // The end of the fight takes the whole growth back: maximum health returns from 12 to 10
         // and power from 3 to 1.
         t.fightFinish(0);
         EXPECT_EQ(ally->getmaxHealth(), 10);
         EXPECT_EQ(ally->getcurrentPower(), 1);
     }},
    {"JusticeStatueAtFullHealthAlwaysHitsItsTarget",
     [](CardMatch& t) {
         t.stats("III_ZhengYiDiaoXiang", 3, 10);
         Minor* s = t.place(true, "III_ZhengYiDiaoXiang", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         // At full health the size of the heal makes no difference, and the statue strikes with
         // its power of 3: 10 - 3 = 7. The hit is dealt by a skill but reported as an attack, the
         // type that the time warrior and the fire sprite react to.
         t.draws().then(3);
         s->C_useSkill();
         EXPECT_EQ(e->getcurrentHealth(), 7);
         EXPECT_EQ(t.lastAffect(s), e->getUniqueId());
         EXPECT_TRUE(t.saw(damagedBy(e) + ",count:3,damagetype:attack"));
     }},
    {"JusticeStatueHealsOneToFourAndHitsOnlyWhenThatFillsIt",
     [](CardMatch& t) {
         Minor* s = t.place(true, "III_ZhengYiDiaoXiang", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         // The heal is the drawn value plus one. From 5 health a draw of 1 heals 2 and gives 7,
         // still not full, so there is no hit. A draw of 3 offers 4, of which 3 fit, and the
         // filled statue hits for its power of 1.
         s->Damage(nullptr, DamageType::Buff, 5);
         t.draws().then(1);  // heals 2: not full
         s->C_useSkill();
         EXPECT_EQ(s->getcurrentHealth(), 7);
         EXPECT_EQ(e->getcurrentHealth(), 10);
         t.draws().then(3);  // heals 3 of 4: full
         s->C_useSkill();
         EXPECT_EQ(e->getcurrentHealth(), 9);
     }},
};
CARD_CASES(UpperHeals, kUpperHeals);

const Case kUpperDeaths[] = {
    {"DeathGodGrowsOnlyFromAnotherAllysDeathAndKeepsIt",
     [](CardMatch& t) {
         t.g->actionController->setFirstDeathActioned();
         Minor* god = t.place(true, "V_SiWangZhiShen", 2, 2);
         t.stats("II_DaKuaiTou", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         // The enemy dies first and leaves the god at 10; the ally's death then adds 1 to both its
         // maximum and its current health.
         foe->Damage(nullptr, DamageType::Buff, 1);
         EXPECT_EQ(god->getmaxHealth(), 10);
         ally->Damage(nullptr, DamageType::Buff, 1);
         EXPECT_EQ(god->getmaxHealth(), 11);
         EXPECT_EQ(god->getcurrentHealth(), 11);
         t.fightFinish(0);
         EXPECT_EQ(god->getmaxHealth(), 11);
         // The god's own death is not one it grows from: the maximum stays at 11, the value it
         // also kept through the end of the fight.
         god->Damage(nullptr, DamageType::Buff, 20);
         EXPECT_EQ(god->getmaxHealth(), 11);
     }},
    {"SoulArmourChainStopsAfterAHitThatDoesNotKill",
     [](CardMatch& t) {
         auto* x = t.place<V_LingHunXueJia>(true, "V_LingHunXueJia", 1, 1);
         Minor* a = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* b = t.place(false, "II_DaKuaiTou", 1, 2);
         t.draws().then(50);  // a tie with the first: 50 keeps the first
         // A new chain starts with a hit of 2, taking 10 to 8. The card survives, so the chain
         // stops there and remembers 2, which makes the next use begin with 3 and take 8 to 5.
         x->C_useSkill();
         EXPECT_EQ(a->getcurrentHealth(), 8);
         EXPECT_EQ(b->getcurrentHealth(), 10);
         EXPECT_EQ(x->chainDamage(), 2);
         t.draws().then(51);  // 8 against 10: no tie; then a use's first hit is one above the last
         x->C_useSkill();
         EXPECT_EQ(a->getcurrentHealth(), 5);
         // The queued 51 is still unused, which proves that the second use found a single weakest
         // card and made no draw.
         EXPECT_EQ(t.draws().pending(), 1u);
     }},
    {"SoulArmourChainRunsOnWhileEachHitKillsAlliesToo",
     [](CardMatch& t) {
         t.g->actionController->setFirstDeathActioned();
         auto* x = t.place<V_LingHunXueJia>(true, "V_LingHunXueJia", 1, 1);
         // Health 2, 3 and 4 match the growing hits exactly. The chain always goes for the lowest
         // health, so 2 kills the ally, 3 the first enemy and 4 the second, each kill allowing one
         // more pass. The pass with 5 finds nobody and ends the chain.
         t.stats("II_DaKuaiTou", 1, 2);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         t.stats("II_DaKuaiTou", 1, 3);
         Minor* e1 = t.place(false, "II_DaKuaiTou", 1, 1);
         t.stats("II_DaKuaiTou", 1, 4);
         Minor* e2 = t.place(false, "II_DaKuaiTou", 1, 2);
         x->C_useSkill();
         for (Minor* m : {ally, e1, e2}) EXPECT_EQ(m->getcurrentHealth(), 0);
         EXPECT_EQ(x->chainDamage(), 5);  // the pass that found no card counted too
         // No fight is running to clear the fallen, so the destroy check is called by hand on each
         // card before the next one is placed.
         for (Minor* m : t.g->board->getAllMinor()) m->checkDestroy();
         t.stats("II_DaKuaiTou", 1, 10);
         Minor* late = t.place(false, "II_DaKuaiTou", 1, 3);
         x->C_useSkill();
         EXPECT_EQ(late->getcurrentHealth(), 4);  // two above the last hit
     }},
    {"SoulArmourChainEndsOnAProtectedCard",
     [](CardMatch& t) {
         auto* x = t.place<V_LingHunXueJia>(true, "V_LingHunXueJia", 1, 1);
         t.stats("II_DaKuaiTou", 1, 2);
         Minor* p = t.place(false, "II_DaKuaiTou", 1, 1);
         // A hit of 2 would bring this card to 0, but protection holds it at 1. As it did not die,
         // the chain ends there and never reaches the second enemy, although that one has only 3
         // health.
         p->Safe(true);
         t.stats("II_DaKuaiTou", 1, 3);
         Minor* q = t.place(false, "II_DaKuaiTou", 1, 2);
         x->C_useSkill();
         EXPECT_EQ(p->getcurrentHealth(), 1);
         EXPECT_EQ(q->getcurrentHealth(), 3);
         EXPECT_EQ(x->chainDamage(), 2);
     }},
};
CARD_CASES(UpperDeaths, kUpperDeaths);

const Case kUpperActions[] = {
    {"FireBlastNeverAttacksAndItsCooldownStillRunsDown",
     [](CardMatch& t) {
         // Power 3, health 10 and a cooldown of 2 that restarts. An attack would show as a loss of
         // 3 and the skill as a loss of 8, so the enemy's health tells which of the two happened.
         t.stats("V_YanBao", 3, 10, 2, "Cycle");
         Minor* y = t.place(true, "V_YanBao", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         y->action();
         EXPECT_EQ(y->getcooldownCount(), 1);
         y->action();
         EXPECT_EQ(y->getcooldownCount(), 0);
         EXPECT_EQ(e->getcurrentHealth(), 10);
         EXPECT_EQ(t.count("Minor|type:attack,uuid:" + y->getUniqueId()), 0);
         y->action();  // the skill: 8 to a random enemy, the cycle starts again
         EXPECT_EQ(e->getcurrentHealth(), 2);
         EXPECT_EQ(y->getcooldownCount(), 2);
     }},
    {"FireBlastWithoutEnemiesDoesNothing",
     [](CardMatch& t) {
         // With a cooldown of 0 the very first action is the skill. It is announced even though
         // there is nobody to hit, and it reports no affected card.
         t.stats("V_YanBao", 3, 10, 0, "Cycle");
         Minor* y = t.place(true, "V_YanBao", 1, 1);
         y->action();
         EXPECT_TRUE(t.saw("Minor|type:skill,uuid:" + y->getUniqueId()));
         EXPECT_EQ(t.lastAffect(y), "<none>");
     }},
    {"CommanderSendsItsAlliesAttacksToItsOwnTarget",
     [](CardMatch& t) {
         Minor* c = t.place(true, "IV_GuangMingZhiHuiGuan", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 3);
         Minor* e1 = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* e3 = t.place(false, "II_DaKuaiTou", 1, 3);
         // The ally stands in column 3 facing the third enemy but strikes the one in front of the
         // commander in column 1: 10 - 1 = 9, with the facing enemy untouched.
         ally->action();
         EXPECT_EQ(e1->getcurrentHealth(), 9);
         EXPECT_EQ(e3->getcurrentHealth(), 10);
         EXPECT_TRUE(t.saw("Minor|type:triggered,uuid:" + c->getUniqueId()));
         e3->action();  // the other side is not led
         EXPECT_EQ(ally->getcurrentHealth(), 9);
     }},
    {"SoulBinderStunsItsTargetForTwoTurnsAcrossAFightEnd",
     [](CardMatch& t) {
         Minor* b = t.place(true, "IV_LingHunShuFuZhe", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         b->C_useSkill();
         EXPECT_EQ(t.lastAffect(b), e->getUniqueId());
         // The stun must survive the end of a fight. The enemy's next two actions do nothing and
         // use it up, and the third lands a hit of 1 on the binder.
         t.fightFinish(0);
         e->action();
         e->action();
         EXPECT_EQ(b->getcurrentHealth(), 10);
         EXPECT_FALSE(e->containsBuff("Stunned"));
         e->action();
         EXPECT_EQ(b->getcurrentHealth(), 9);
     }},
};
CARD_CASES(UpperActions, kUpperActions);

const Case kUpperCooldowns[] = {
    {"OrderKeeperSetsEveryCooldownToOneAtFightStartEvenASpentOne",
     [](CardMatch& t) {
         Minor* keeper = t.place(true, "IV_ZhiXuGuanLiYuan", 2, 2);
         t.stats("I_ShiXiSheng", 1, 10, 3, "Once");
         Minor* waiting = t.place(true, "I_ShiXiSheng", 1, 1);
         t.stats("I_ShiXiSheng", 1, 10, 0, "Once");
         Minor* spent = t.place(false, "I_ShiXiSheng", 1, 1);
         // A cooldown of 0 makes this action the skill, and a skill of type Once then drops to -1,
         // meaning it will not come again. The ASSERT secures that state, since bringing it back
         // is the point of the case.
         spent->action();
         ASSERT_EQ(spent->getcooldownCount(), -1);
         Minor* plain = t.place(false, "II_DaKuaiTou", 1, 2);
         t.fightStart();
         EXPECT_EQ(waiting->getcooldownCount(), 1);
         EXPECT_EQ(spent->getcooldownCount(), 1);
         // This card and the spent one both stood at -1 before the fight began, yet only the spent
         // one was set to 1. The count alone therefore does not decide it: a card that has no
         // skill to wait for must be left alone.
         EXPECT_EQ(plain->getcooldownCount(), -1);
         waiting->action();
         waiting->action();
         EXPECT_EQ(waiting->getcooldownCount(), -1);  // its skill came at its second turn
         // With the keeper gone a cooldown of 3 passes through the fight start unchanged, so it
         // was the keeper that set the others to 1 and not the fight start itself.
         keeper->destroy();
         spent->SetCooldown(3);
         t.fightStart();
         EXPECT_EQ(spent->getcooldownCount(), 3);
     }},
};
CARD_CASES(UpperCooldowns, kUpperCooldowns);

const Case kUpperCoins[] = {
    {"BloodCatPaysOneCoinForAHitThreeStrongerOnARandomEnemy",
     [](CardMatch& t) {
         t.stats("IV_LingHunXueJiaDeMao", 2, 10);
         Minor* cat = t.place(true, "IV_LingHunXueJiaDeMao", 1, 1);
         Minor* lane = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* other = t.place(false, "II_DaKuaiTou", 2, 2);
         t.setCoins(true, 3);
         // The scripted 1 picks the second enemy, as picks count from 0. The hit is power 2 + 3 =
         // 5, taking 10 to 5, and the price is one coin, 3 to 2. The added power lasts for that
         // hit only, so the cat shows 2 again afterwards.
         t.draws().then(1);
         cat->C_useSkill();
         EXPECT_EQ(other->getcurrentHealth(), 5);
         EXPECT_EQ(lane->getcurrentHealth(), 10);
         EXPECT_EQ(t.coins(true), 2);
         EXPECT_EQ(cat->getcurrentPower(), 2);
     }},
    {"BloodCatWithoutCoinsAttacksItsLaneTarget",
     [](CardMatch& t) {
         t.stats("IV_LingHunXueJiaDeMao", 2, 10);
         Minor* cat = t.place(true, "IV_LingHunXueJiaDeMao", 1, 1);
         Minor* lane = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* other = t.place(false, "II_DaKuaiTou", 2, 2);
         t.setCoins(true, 0);
         // Were the random choice still made, this 1 would pick the other enemy. That one staying
         // at 10 shows that without coins the skill is an ordinary attack of 2 on the card in
         // front.
         t.draws().then(1);
         cat->C_useSkill();
         EXPECT_EQ(lane->getcurrentHealth(), 8);
         EXPECT_EQ(other->getcurrentHealth(), 10);
         EXPECT_TRUE(
             t.saw("Minor|type:attack,uuid:" + cat->getUniqueId() + ",target:" + lane->getUniqueId()));
         EXPECT_EQ(t.coins(true), 0);
     }},
};
CARD_CASES(UpperCoins, kUpperCoins);

const Case kUpperHeroes[] = {
    {"FlameJudgeHeroGrowsFireAlliesAtEveryFightStart",
     [](CardMatch& t) {
         // The group is changed between placements: the first ally and the enemy get group 3, the
         // one this hero strengthens, and the second ally gets group 1. The enemy shares the group
         // but not the side, so neither condition is enough alone.
         t.numbers("II_DaKuaiTou").InGroup = 3;
         Minor* fire = t.place(true, "II_DaKuaiTou", 1, 1);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         t.numbers("II_DaKuaiTou").InGroup = 1;
         Minor* other = t.place(true, "II_DaKuaiTou", 1, 2);
         t.hero(true, "III_HuoYanShenPanGuan");
         t.fightStart();
         EXPECT_EQ(fire->getmaxHealth(), 11);
         EXPECT_EQ(other->getmaxHealth(), 10);
         EXPECT_EQ(foe->getmaxHealth(), 10);
         // The growth is kept when the fight ends, so a second start adds to it: 10, 11, 12, with
         // current health rising alongside.
         t.fightFinish(0);
         t.fightStart();
         EXPECT_EQ(fire->getmaxHealth(), 12);
         EXPECT_EQ(fire->getcurrentHealth(), 12);
     }},
    {"ShadowHunterHeroFiresOncePerFight",
     [](CardMatch& t) {
         auto* hunter = dynamic_cast<IV_AnYingLieShou*>(t.hero(true, "IV_AnYingLieShou"));
         // The pointer is used further down, so a failed cast has to end the case here.
         ASSERT_NE(hunter, nullptr);
         // 6 health less a damage of 2 leaves 4, the value at which the hero fires. The ally lands
         // on 4 as well and is left alone because of its side.
         t.stats("II_DaKuaiTou", 1, 6);
         Minor* e1 = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* e2 = t.place(false, "II_DaKuaiTou", 1, 2);
         Minor* mine = t.place(true, "II_DaKuaiTou", 1, 1);
         mine->Damage(nullptr, DamageType::Buff, 2);  // its own side: nothing
         EXPECT_FALSE(hunter->firedThisFight());
         e1->Damage(nullptr, DamageType::Buff, 2);
         EXPECT_EQ(e1->getcurrentHealth(), 0);
         // This enemy also lands on 4, but the one shot of the fight is spent, so it stays there
         // until the next fight start renews it.
         e2->Damage(nullptr, DamageType::Buff, 2);
         EXPECT_EQ(e2->getcurrentHealth(), 4);
         t.fightStart();
         e2->Damage(nullptr, DamageType::Buff, 0);  // any damage that leaves it at 4
         // The hero shoots in hits of 1, as the message below shows, and together they take the
         // enemy from 4 to 0.
         EXPECT_EQ(e2->getcurrentHealth(), 0);
         EXPECT_TRUE(t.saw(damagedBy(e2) + ",count:1,damagetype:skill,damager:" + hunter->getUniqueId()));
     }},
    {"MoonEclipseHeroDrainsStrongEnemiesAndHurtsTheRest",
     [](CardMatch& t) {
         t.hero(true, "V_YueShi");
         t.stats("II_DaKuaiTou", 5, 10);
         Minor* strong = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 1);
         t.stats("II_DaKuaiTou", 4, 10);
         Minor* weak = t.place(false, "II_DaKuaiTou", 1, 2);
         // The hero's limit differs from that of the card's own skill: power 5 is drained to 4,
         // while power 4 counts as weak and loses 1 health instead.
         t.fightStart();
         EXPECT_EQ(strong->getcurrentPower(), 4);
         EXPECT_EQ(strong->getcurrentHealth(), 10);
         EXPECT_EQ(weak->getcurrentPower(), 4);
         EXPECT_EQ(weak->getcurrentHealth(), 9);
         EXPECT_EQ(ally->getcurrentPower(), 5);
         // The drain lasts for the fight only, so power goes back from 4 to 5.
         t.fightFinish(0);
         EXPECT_EQ(strong->getcurrentPower(), 5);
     }},
};
CARD_CASES(UpperHeroes, kUpperHeroes);

const Case kUpperTerrain[] = {
    {"PurifierLaysALightMountainUnderItself",
     [](CardMatch& t) {
         t.place(true, "III_JingHuaShi", 2, 2)->C_useSkill();
         // Both sides have a cell (2, 2) of their own, so the opposite one is checked too, to
         // catch terrain laid for the wrong player.
         EXPECT_TRUE((terrainIs<SE_LightMountain>(t, 2, 2, true)));
         EXPECT_FALSE((terrainIs<SE_LightMountain>(t, 2, 2, false)));
     }},
    {"LightPriestLaysAShelterUnderItself",
     [](CardMatch& t) {
         Minor* p = t.place(true, "IV_GuangMingMuShi", 1, 3);
         p->C_useSkill();
         EXPECT_TRUE((terrainIs<SE_Shelter>(t, 1, 3, true)));
         t.stats("II_DaKuaiTou", 5, 10);
         // The shelter cuts the hit of 5 down to 1, so the priest goes from 10 to 9.
         t.place(false, "II_DaKuaiTou", 1, 3)->Attack(p);
         EXPECT_EQ(p->getcurrentHealth(), 9);
     }},
    {"CurserShadowsItsTargetsCell",
     [](CardMatch& t) {
         Minor* c = t.place(true, "III_ZuZhouShi", 1, 1);
         // The first row is empty, so the curser's target is the card behind it in column 1, and
         // the shadow must go to that card's cell on the enemy side.
         t.place(false, "II_DaKuaiTou", 2, 1);
         c->C_useSkill();
         EXPECT_TRUE((terrainIs<SE_Shadow>(t, 2, 1, false)));
         EXPECT_EQ(t.lastAffect(c), "<none>");
     }},
    {"CurserWithoutATargetLaysNothing",
     [](CardMatch& t) {
         t.place(true, "III_ZuZhouShi", 1, 1)->C_useSkill();
         for (ServerGrid* cell : t.g->board->getAllGirds())
             EXPECT_EQ(dynamic_cast<SE_Shadow*>(cell->getEnvironment()), nullptr);
     }},
    {"DarkBishopShadowsARandomEnemyAndHitsItForOne",
     [](CardMatch& t) {
         Minor* b = t.place(true, "V_HeiAnZhuJiao", 1, 1);
         Minor* e1 = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* e2 = t.place(false, "II_DaKuaiTou", 3, 2);
         t.draws().then(1);
         // The shadow has to be laid before the hit. Only then does its curse raise the 1 to 2 and
         // take the enemy from 10 to 8; in the reverse order it would end at 9.
         b->C_useSkill();
         EXPECT_TRUE((terrainIs<SE_Shadow>(t, 3, 2, false)));
         EXPECT_EQ(e2->getcurrentHealth(), 8);  // the shadow's curse adds one
         EXPECT_EQ(e1->getcurrentHealth(), 10);
     }},
};
CARD_CASES(UpperTerrain, kUpperTerrain);

// A whole fight in which a before-listener raises P2's priority just before V_ZhiXuZhiShen's skill.
std::string orderGodAgainst(CardMatch& t, int p2Piority) {
    // Neither card has any power, so nobody can die, and the fight's result rests on the two win
    // priorities. The cooldown of 0 makes the god's first action its skill.
    t.stats("V_ZhiXuZhiShen", 0, 100, 0, "Cycle");
    t.stats("II_DaKuaiTou", 0, 100);
    Minor* god = t.place(true, "V_ZhiXuZhiShen", 1, 1);
    t.place(false, "II_DaKuaiTou", 1, 1);
    // The listener holds references to locals of this function and stays in scope until it
    // returns, which covers the whole fight. It answers only to the god's own action, so P2's
    // claim is in place just before the god makes its own.
    cardtest::OnEvent<MinorActionEvent> rival(t.g, 5, [&](MinorActionEvent& e) {
        if (e.getMinor() == god) t.g->actionController->set_winner(false, p2Piority);
    });
    t.clearGot();
    t.fight();
    // The three results are tried in turn and the first one seen is returned. A fight that sent
    // none of them gives "none", which fails the comparison with a readable value.
    for (const char* v : {"win", "lose", "mid"})
        if (t.saw(std::string("Controller|type:roundEnd,value:") + v)) return v;
    return "none";
}

const Case kUpperWinPriorities[] = {
    {"OrderGodEndsTheFightForItsSideAtOnce",
     [](CardMatch& t) {
         t.stats("V_ZhiXuZhiShen", 0, 100, 0, "Once");
         t.stats("II_DaKuaiTou", 0, 100);
         t.place(true, "V_ZhiXuZhiShen", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.fight();
         // The god claims priority 4 for its side, which explains the rows below: it beats 1 and
         // 2, draws against an equal 4 and loses to 10. The act round of 1 shows that the fight
         // stops in the round of the claim.
         EXPECT_EQ(t.g->actionController->getWinPiority(true), 4);
         EXPECT_TRUE(t.saw("Controller|type:roundEnd,value:win"));
         EXPECT_EQ(t.g->actionController->getActRound(), 1);
     }},
    {"OrderGodBeatsPriorityOne", [](CardMatch& t) { EXPECT_EQ(orderGodAgainst(t, 1), "win"); }},
    {"OrderGodBeatsPriorityTwo", [](CardMatch& t) { EXPECT_EQ(orderGodAgainst(t, 2), "win"); }},
    {"OrderGodDrawsAgainstPriorityFour", [](CardMatch& t) { EXPECT_EQ(orderGodAgainst(t, 4), "mid"); }},
    {"OrderGodLosesToPriorityTen", [](CardMatch& t) { EXPECT_EQ(orderGodAgainst(t, 10), "lose"); }},
};
CARD_CASES(UpperWinPriorities, kUpperWinPriorities);

// Placement terms, scored for P2's cell (2, 1) behind its II_DaKuaiTou (power 1, health 10) at (1, 1), on
// plain terrain: Power 1, Skill 1, Env 0.5, Action 1, Safety 1.
void expectTerms(CardMatch& t, const char* cls, const std::vector<std::pair<float, float>>& want) {
    // The neighbour is placed here, after the caller's own set-up, so it takes whatever stats were
    // set last. A case that changes the numbers of this card must set them back to power 1 and
    // health 10 before calling.
    t.place(false, "II_DaKuaiTou", 1, 1);
    std::vector<Minor::worth> got;
    // The scored card is made in the deck and never placed, so it is not itself among the cards on
    // the board that the terms look at.
    t.inDeck(false, cls)->CalWorthDegree(t.g->board->getGrid(2, 1, false), got);
    // This must be an ASSERT: the loop indexes want by the size of got, and a shorter list would
    // be read past its end.
    ASSERT_EQ(got.size(), want.size()) << cls;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].weight, want[i].first) << cls << " weight of term " << i;
        EXPECT_FLOAT_EQ(got[i].value, want[i].second) << cls << " value of term " << i;
    }
}
// The list of terms has to be variadic because braces do not protect commas from the preprocessor,
// so a braced list arrives as several arguments and is joined again by __VA_ARGS__.
#define TERMS(name, cls, ...)                                        \
    {                                                                \
        name, [](CardMatch& t) { expectTerms(t, cls, __VA_ARGS__); } \
    }

const Case kUpperTerms[] = {
    TERMS("Purifier", "III_JingHuaShi", {{1, 1}, {0.5f, 1}, {0.5f, 1}}),
    TERMS("Statue", "III_ZhengYiDiaoXiang", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}),
    TERMS("DollFacingNobody", "III_WuDuWaWa", {{0.5f, 1}, {0.2f, 0.5f}, {0.3f, 0}, {0.2f, 0}}),
    {"DollFacingAHealthyCard",
     [](CardMatch& t) {
         // Seven health on the facing card gives the third term the value 0.7, where the row above
         // has 0 for nobody. The stats then return to 1 and 10 for the neighbour that expectTerms
         // places.
         t.stats("II_DaKuaiTou", 1, 7);
         t.place(true, "II_DaKuaiTou", 1, 1);
         t.stats("II_DaKuaiTou", 1, 10);
         expectTerms(t, "III_WuDuWaWa", {{0.5f, 1}, {0.2f, 0.5f}, {0.3f, 0.7f}, {0.2f, 0}});
     }},
    TERMS("Curser", "III_ZuZhouShi", {{0.4f, 1}, {0.7f, 1}, {0.5f, 0.5f}, {0.4f, 1}}),
    TERMS("FireWitch", "III_HuoYanWuNv", {{1, 1}, {0.5f, 1}, {0.5f, 0.5f}}),
    TERMS("FlameJudge", "III_HuoYanShenPanGuan", {{1, 1}, {0.5f, 1}, {0.5f, 0.5f}}),
    TERMS("TimeWarrior", "III_ShiKongZhanShi", {{1, 1}, {0.2f, 1}}),
    TERMS("Charger", "III_ChongNengJiQiRen", {{0.5f, 1}, {0.5f, 1}}),
    TERMS("WatcherAmongFewEnemies", "III_AnYingGuanChaZhe", {{0.2f, 1}, {0.2f, 0.5f}, {1, 1}, {0.7f, 0}}),
    {"WatcherAmongFiveEnemies",
     [](CardMatch& t) {
         // Three enemies in the first row and two in the second. Compared with the row above, only
         // the last value changes, from 0 to 1.
         for (int y = 1; y <= 3; ++y) t.place(true, "II_DaKuaiTou", 1, y);
         for (int y = 1; y <= 2; ++y) t.place(true, "II_DaKuaiTou", 2, y);
         expectTerms(t, "III_AnYingGuanChaZhe", {{0.2f, 1}, {0.2f, 0.5f}, {1, 1}, {0.7f, 1}});
     }},
    TERMS("DefenderHasTheBaseTerms", "III_FangYuZhe", {{1, 1}, {0, 1}, {0.2f, 0.5f}, {0.2f, 1}}),
    TERMS("Commander", "IV_GuangMingZhiHuiGuan", {{1, 1}, {0.1f, 0.5f}}),
    TERMS("Messenger", "IV_XingYueXinShi", {{1, 1}, {0.5f, 1}, {0.1f, 0.5f}}),
    TERMS("Binder", "IV_LingHunShuFuZhe", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0.5f, 1}}),
    TERMS("PoorCat", "IV_LingHunXueJiaDeMao", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0.7f, 1}, {0.7f, 0}}),
    {"RichCat",
     [](CardMatch& t) {
         // Six coins lift the last value from 0, as in the row above, to 1; the other terms do not
         // depend on wealth.
         t.setCoins(false, 6);
         expectTerms(t, "IV_LingHunXueJiaDeMao", {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0.7f, 1}, {0.7f, 1}});
     }},
    TERMS("Sprite", "IV_HuoZhiJingLing", {{0.3f, 1}, {1, 1}, {0.5f, 0.5f}}),
    TERMS("PhoenixKnight", "IV_FengHuangQiShi", {{1, 1}, {0.5f, 1}, {1, 1}}),
    TERMS("OrderKeeperAtThree", "IV_ZhiXuGuanLiYuan", {{1, 1}, {0.2f, 1}, {0.2f, 0.5f}, {0.6f, 0}}),
    {"OrderKeeperAtSix",
     [](CardMatch& t) {
         // The count starts at 3, as in the row above; one waiting ally and two ready enemies
         // bring it to 3 + 1 + 2 = 6, which turns the last value from 0 to 1. The ally goes to (1,
         // 2) because expectTerms fills (1, 1).
         t.stats("I_ShiXiSheng", 1, 10, 3, "Cycle");
         t.place(false, "I_ShiXiSheng", 1, 2);  // an ally waiting: +1
         t.stats("I_ShiXiSheng", 1, 10, 0, "Cycle");
         t.place(true, "I_ShiXiSheng", 1, 1);  // enemies ready: +1 each
         t.place(true, "I_ShiXiSheng", 1, 2);
         expectTerms(t, "IV_ZhiXuGuanLiYuan", {{1, 1}, {0.2f, 1}, {0.2f, 0.5f}, {0.6f, 1}});
     }},
    TERMS("Arbiter", "IV_CaiJueZhe", {{1, 1}, {0.5f, 1}}),
    TERMS("Hunter", "IV_AnYingLieShou", {{0.7f, 1}, {0.2f, 1}, {0.5f, 0.5f}}),
    TERMS("MoonEclipseWithoutEnemies", "V_YueShi", {{1, 1}, {0.2f, 1}, {0.1f, 0.5f}, {0.5f, 0}}),
    {"MoonEclipseWithHalfTheEnemiesStrong",
     [](CardMatch& t) {
         // One of the two enemies has power 3 and the other 1, so the share is 1 / 2 = 0.5. The
         // row above covers the same term with no enemies, where it must be 0 and not a division
         // by zero.
         t.stats("II_DaKuaiTou", 3, 10);
         t.place(true, "II_DaKuaiTou", 1, 1);
         t.stats("II_DaKuaiTou", 1, 10);
         t.place(true, "II_DaKuaiTou", 1, 2);
         expectTerms(t, "V_YueShi", {{1, 1}, {0.2f, 1}, {0.1f, 0.5f}, {0.5f, 0.5f}});
     }},
    TERMS("SoulArmour", "V_LingHunXueJia", {{0.2f, 1}, {0.9f, 1}, {0.6f, 0}, {1, 1}}),
    {"SoulArmourOutnumberingItsEnemies",
     [](CardMatch& t) {
         // Two cards here, three in row 3 and three in row 2 make eight, and the neighbour from
         // expectTerms is the ninth. Integer division turns -2.25 into -2, which shows that the
         // value of a single term is not confined to 0 to 1.
         for (int y = 2; y <= 3; ++y) t.place(false, "II_DaKuaiTou", 1, y);
         for (int y = 1; y <= 3; ++y) t.place(false, "II_DaKuaiTou", 3, y);
         t.place(false, "II_DaKuaiTou", 2, 2);
         t.place(false, "II_DaKuaiTou", 2, 3);
         t.place(false, "II_DaKuaiTou", 2,
                 1);  // with the fixture's card, nine allies and no enemy: (0 - 9) / 4 truncates to -2
         expectTerms(t, "V_LingHunXueJia", {{0.2f, 1}, {0.9f, 1}, {0.6f, -2}, {1, 1}});
     }},
    TERMS("DeathGod", "V_SiWangZhiShen", {{0.1f, 1}, {0.5f, 0.5f}, {0.6f, 0}, {1, 1}, {2, 0}}),
    TERMS("PhoenixGod", "V_FengHuangZhiShen", {{1, 1}, {0.7f, 1}, {0.5f, 0.5f}, {0.5f, 1}}),
    TERMS("FireBlast", "V_YanBao", {{0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {1, 1}}),
    TERMS("OrderGod", "V_ZhiXuZhiShen", {{1, 1}, {0.8f, 1}, {0.4f, 1}}),
    TERMS("Annihilator", "V_YanMieZhiShen", {{1, 1}, {0.5f, 1}, {0.2f, 1}}),
    TERMS("DarkBishop", "V_HeiAnZhuJiao", {{0.6f, 1}, {1, 1}, {0.3f, 0.5f}, {0.7f, 1}, {0.5f, 1}}),
    TERMS("DarkStorm", "Lv1_5_HeiAnFengBao", {{1, 1}}),
    TERMS("MoonMirrorHasTheBaseTerms", "Lv2_1_YueZhiJing", {{1, 1}, {0, 1}, {0.2f, 0.5f}, {0.2f, 1}}),
    TERMS("ShadowTome", "Lv1_6_AnYingMoDian", {{1, 1}, {0.3f, 1}, {0.1f, 1}}),
    TERMS("EnergyStorm", "Lv2_2_NengLiangFengBao", {{1, 1}, {0.1f, 1}}),
    TERMS("FireCore", "Lv2_4_HuoYanHeXin", {{1, 1}, {0.1f, 1}}),
    TERMS("SleepingGuard", "Lv2_4_ShuiJiaoDeShouWei", {{1, 1}, {0.1f, 1}}),
    TERMS("VengefulFlame", "Lv2_6_FuChouLieYan", {{1, 1}, {0.5f, 1}, {0.5f, 1}}),
    TERMS("SoulFlame", "Lv2_6_LingHunLieYan", {{0.5f, 1}, {1, 1}, {0.5f, 1}}),
    TERMS("EndlessFlame", "Lv2_6_WuJinLieYan", {{0.5f, 1}, {1, 1}, {0.5f, 1}}),
    TERMS("Seal", "Lv2_8_HeiAnFengYin", {{1, 1}, {0.2f, 1}}),
};
CARD_CASES(UpperTerms, kUpperTerms);

// Every card's placement score is a number in [0, 1], on an empty board and on a crowded one (the
// terms that divide by a count of cards must stay defined with none).
TEST(UpperWorth, EveryCardScoresAFiniteNumberOnEmptyAndCrowdedBoards) {
    // The fixture is created by hand so that one test can run two separate matches. The empty
    // TestBody is needed because the base class leaves it pure virtual, and SetUp and TearDown
    // have to be called explicitly, as the framework does so only for fixtures it creates.
    struct Scores : CardMatch {
        void TestBody() override {}
    };
    for (bool crowded : {false, true}) {
        Scores t;
        t.SetUp();
        t.setCoins(false, 10);
        // The crowded board has three enemies down column 1 and one ally. On the other pass every
        // count of cards is zero, which is where a term that divides by one would give infinity or
        // NaN.
        if (crowded) {
            for (int x = 1; x <= 3; ++x) t.place(true, "II_DaKuaiTou", x, 1);
            t.place(false, "II_DaKuaiTou", 1, 1);
        }
        ServerGrid* cell = t.g->board->getGrid(2, 2, false);
        cell->enable();
        // The names come from the registry and not from a list in this test, so a newly registered
        // card is checked here without being added by hand.
        for (const auto& name : CardRegistry::game()->names()) {
            Minor* m = t.inDeck(false, name);
            ASSERT_NE(m, nullptr) << name;
            const float score = m->WorthDegree(cell);
            EXPECT_TRUE(std::isfinite(score))
                << name << (crowded ? " on a crowded board" : " on an empty board");
            // The limits tested are -1 to 1.5, wider than 0 to 1. Single terms can be negative, as
            // the soul armour's -2 shows, so a total below 0 is possible.
            EXPECT_GE(score, -1.0f) << name;
            EXPECT_LE(score, 1.5f) << name;
        }
        t.TearDown();
    }
}

}  // namespace
