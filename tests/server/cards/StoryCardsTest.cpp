// The story-level cards by behaviour family: action rewrites and cancellations, summons and cards added
// to decks, heals of a linked card, coins, cooldowns, terrain and the win priorities of the seal; and the
// references cards keep to other cards once those have left play.

#include <algorithm>

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/ActionController.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/ServerGameDataManager.h"
#include "server/ServerGrid.h"
#include "server/cards/Lv2_2_NengLiangTi.h"
#include "server/cards/Lv2_6_FuChouLieYan.h"
#include "server/terrain/server/SE_FireLand.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

// Counts the cells of one side that carry fire terrain. A cell with other terrain or with none
// makes the dynamic_cast yield null and adds 0, so callers need not check for a missing
// environment first.
int burningCells(CardMatch& t, bool red) {
    int n = 0;
    for (ServerGrid* c : t.g->board->getOneSideGirds(red))
        n += dynamic_cast<server::SE_FireLand*>(c->getEnvironment()) != nullptr;
    return n;
}
// Lists the enabled cells without a card, in the order of getOneSideGirds. The energy storm case
// depends on that order, because it expects each hit to fill the next cell of this list. The
// result is a snapshot: cells filled or enabled later do not change it.
std::vector<ServerGrid*> freeCells(CardMatch& t, bool red) {
    std::vector<ServerGrid*> out;
    for (ServerGrid* c : t.g->board->getOneSideGirds(red))
        if (c->getIsEnabled() && !c->getMinor()) out.push_back(c);
    return out;
}

// A P2 energy storm at 4 of 10 health and the energy body its hit summoned on (1, 2); no first-death turn.
std::pair<Minor*, Lv2_2_NengLiangTi*> stormAtFourWithABody(CardMatch& t) {
    t.g->actionController->setFirstDeathActioned();
    Minor* storm = t.place(false, "Lv2_2_NengLiangFengBao", 1, 1);
    // The body is looked up on this very cell, so the cell must be enabled before the damage that
    // triggers the summon.
    t.g->board->getGrid(1, 2, false)->enable();
    // 10 - 6 leaves the storm at 4, enough room below 10 for two heals of 2 to show. If no energy
    // body stands on (1, 2) afterwards, the second half of the returned pair is null, which is why
    // callers assert on it before using it.
    storm->Damage(nullptr, DamageType::Buff, 6);
    return {storm, dynamic_cast<Lv2_2_NengLiangTi*>(t.g->board->getGrid(1, 2, false)->getMinor())};
}

const Case kStoryActions[] = {
    {"DarkStormSendsEveryTurnToARandomEnemyAndGrowsForGood",
     [](CardMatch& t) {
         // Power 1, health 10, cooldown 1: the first action is a plain attack that uses up the
         // cooldown, and the second action is the skill.
         t.stats("Lv1_5_HeiAnFengBao", 1, 10, 1, "Cycle");
         Minor* storm = t.place(true, "Lv1_5_HeiAnFengBao", 1, 1);
         Minor* lane = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* other = t.place(false, "II_DaKuaiTou", 3, 3);
         // Draw 1 picks the second of the two enemies, so the hit of 1 takes other from 10 to 9.
         // The enemy directly opposite the storm keeps its 10, which shows that the target comes
         // from the draw and not from the row.
         t.draws().then(1);
         storm->action();
         EXPECT_EQ(other->getcurrentHealth(), 9);
         EXPECT_EQ(lane->getcurrentHealth(), 10);
         t.draws().then(0);
         storm->action();  // the skill, whose target is drawn as well
         // An empty queue proves that the skill took its target from a draw too; a target chosen
         // by position would leave the queued 0 behind.
         EXPECT_EQ(t.draws().pending(), 0u);
         EXPECT_EQ(storm->getcurrentPower(), 2);
         // The end of a fight takes back temporary gains, as the fire core case shows with its
         // fall from 4 to 1. Power still at 2 afterwards means that this growth is permanent.
         t.fightFinish(0);
         EXPECT_EQ(storm->getcurrentPower(), 2);
     }},
    {"MoonMirrorTakesTheStormsRowAndRandomTargetWithoutItsSkill",
     [](CardMatch& t) {
         // The row is set for the storm's class and not for the mirror's: the two share a card id,
         // so the mirror is expected to play with these numbers.
         t.stats("Lv1_5_HeiAnFengBao", 1, 10, 0, "Cycle");
         Minor* mirror = t.place(true, "Lv2_1_YueZhiJing", 1, 1);
         EXPECT_EQ(mirror->A_cardID(), 49);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.draws().then(0);
         mirror->action();
         EXPECT_EQ(t.draws().pending(), 0u);
         // Cooldown 0 makes the first action the skill turn, on which the storm itself would have
         // grown from 1 to 2. Power still at 1 shows that the mirror did not inherit that growth,
         // though it did consume the target draw.
         EXPECT_EQ(mirror->getcurrentPower(), 1);
     }},
    {"VengefulFlameNeverAttacksButItsCooldownRunsDown",
     [](CardMatch& t) {
         t.stats("Lv2_6_FuChouLieYan", 2, 10, 2, "Cycle");
         Minor* f = t.place(true, "Lv2_6_FuChouLieYan", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         // Each action lowers the cooldown by one, so two actions take it from 2 to 0. The enemy
         // in the same row keeps its 10 because neither turn attacks.
         f->action();
         f->action();
         EXPECT_EQ(f->getcooldownCount(), 0);
         EXPECT_EQ(e->getcurrentHealth(), 10);
         f->action();  // the skill, never hit by a card: no effect
         EXPECT_EQ(e->getcurrentHealth(), 10);
         EXPECT_EQ(t.lastAffect(f), "<none>");
     }},
    {"VengefulFlameStrikesItsLastAttackerWithItsGrownPower",
     [](CardMatch& t) {
         t.stats("Lv2_6_FuChouLieYan", 2, 10, 0, "Cycle");
         Minor* f = t.place(true, "Lv2_6_FuChouLieYan", 1, 1);
         t.stats("II_DaKuaiTou", 3, 10);
         Minor* first = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* last = t.place(false, "II_DaKuaiTou", 2, 2);
         // The flame gains the damage of each hit it survives: 2 + 3 + 3 = 8, while its health
         // falls from 10 to 4. The order of the two attacks matters, since the later attacker
         // replaces the earlier one as the skill's target: last drops from 10 to 2 and first stays
         // untouched.
         first->Attack(f);
         last->Attack(f);
         EXPECT_EQ(f->getcurrentPower(), 8);
         f->action();
         EXPECT_EQ(last->getcurrentHealth(), 2);
         EXPECT_EQ(first->getcurrentHealth(), 10);
         EXPECT_EQ(t.lastAffect(f), last->getUniqueId());
         EXPECT_TRUE(t.saw("Minor|type:damaged,uuid:" + last->getUniqueId() + ",count:8,damagetype:attack"));
     }},
    {"VengefulFlameRemembersNoHitThatMatchesItsHealth",
     [](CardMatch& t) {
         t.stats("Lv2_6_FuChouLieYan", 2, 3, 0, "Cycle");
         auto* f = t.place<Lv2_6_FuChouLieYan>(true, "Lv2_6_FuChouLieYan", 1, 1);
         f->Safe(true);  // survives at 1 all the same
         t.stats("II_DaKuaiTou", 3, 10);
         // The hit of 3 equals the flame's health of 3. Although Safe keeps the flame alive, a hit
         // that is not smaller than its health counts as deadly, so neither the attacker is
         // recorded nor the power raised from 2.
         t.place(false, "II_DaKuaiTou", 1, 1)->Attack(f);
         EXPECT_EQ(f->lastAttacker(), nullptr);
         EXPECT_EQ(f->getcurrentPower(), 2);
     }},
    {"VengefulFlameForgetsAnAttackerThatLeftPlay",
     [](CardMatch& t) {
         t.stats("Lv2_6_FuChouLieYan", 2, 10, 0, "Cycle");
         auto* f = t.place<Lv2_6_FuChouLieYan>(true, "Lv2_6_FuChouLieYan", 1, 1);
         Minor* e = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* bystander = t.place(false, "II_DaKuaiTou", 1, 2);
         e->Attack(f);
         // Without this check the null expected after the removal would prove nothing, as it is
         // also the value before any hit.
         ASSERT_EQ(f->lastAttacker(), e);
         // The flame must not keep pointing at a card that has left play. Its reference has to
         // read as null from here on, and the skill must then do nothing rather than turn to the
         // bystander.
         t.g->minorPool->DestroySpecificCard(e);
         EXPECT_EQ(f->lastAttacker(), nullptr);
         // The attack above already produced a damage message, so the record is emptied to let the
         // count below cover the skill alone.
         t.clearGot();
         f->action();
         EXPECT_EQ(t.lastAffect(f), "<none>");
         EXPECT_EQ(t.count("Minor|type:damaged"), 0);
         EXPECT_EQ(bystander->getcurrentHealth(), 10);
     }},
    {"VengefulFlameRemembersAHeroThatHitItAsNone",
     [](CardMatch& t) {
         t.stats("Lv2_6_FuChouLieYan", 1, 6, 0, "Cycle");
         auto* f = t.place<Lv2_6_FuChouLieYan>(false, "Lv2_6_FuChouLieYan", 1, 1);
         t.hero(true, "IV_AnYingLieShou");
         // The numbers run 6 - 2 = 4, then four hits of 1 down to 0. The first three hits each add
         // 1 to the power, 1 + 3 = 4, and the fourth matches the last point of health and adds
         // nothing. The opening damage of 2 has no attacker and adds nothing either.
         f->Damage(nullptr, DamageType::Buff, 2);  // at 4: the hunter hero hits it four times
         EXPECT_EQ(f->getcurrentPower(), 4);       // it survived three of the hero's hits
         EXPECT_EQ(f->getcurrentHealth(), 0);
         // Three of the hits were survived and did raise the power, so the null here comes from
         // the attacker being a hero and not from the hits being ignored.
         EXPECT_EQ(f->lastAttacker(), nullptr);
     }},
};
CARD_CASES(StoryActions, kStoryActions);

const Case kStorySummons[] = {
    {"EnergyStormFillsFreeCellsOneHitEachThenSummonsNothing",
     [](CardMatch& t) {
         Minor* storm = t.place(false, "Lv2_2_NengLiangFengBao", 1, 1);
         for (auto [x, y] : {std::pair{1, 3}, {2, 1}, {3, 2}}) t.g->board->getGrid(x, y, false)->enable();
         t.place(false, "II_DaKuaiTou", 2, 2);
         // Taken after the cells are enabled and (2, 2) is occupied, so the list holds just the
         // cells a body can still go to.
         const auto cells = freeCells(t, false);
         ASSERT_GE(cells.size(), 3u);
         t.clearGot();
         // One hit of 1 must put one body on the next cell of the list, so this loop checks the
         // fill order as well as the number of summons. Each body must also be linked to this
         // storm, be on the board and belong to the storm's side.
         for (ServerGrid* cell : cells) {
             storm->Damage(nullptr, DamageType::Buff, 1);
             auto* body = dynamic_cast<Lv2_2_NengLiangTi*>(cell->getMinor());
             ASSERT_NE(body, nullptr) << "cell (" << cell->getX() << ", " << cell->getY() << ")";
             EXPECT_EQ(body->storm(), storm);
             EXPECT_EQ(body->GetMinorStatus(), MinorStatus::ChessBoard);
             EXPECT_FALSE(body->getIsRed());
         }
         // From here no cell is free. The extra hit must therefore leave the number of summon
         // messages equal to the number of cells instead of adding one.
         const int coinsBefore = t.coins(false);
         storm->Damage(nullptr, DamageType::Buff, 1);
         EXPECT_EQ(t.count("MinorPool|type:summon"), static_cast<int>(cells.size()));
         // Messages are matched by their prefix, and one is expected for each body. A missing one
         // would mean that a body was summoned without being attached.
         EXPECT_EQ(std::count_if(t.got().begin(), t.got().end(),
                                 [](const std::string& m) { return m.rfind("Attach|", 0) == 0; }),
                   static_cast<long>(cells.size()));
         EXPECT_EQ(t.coins(false), coinsBefore);  // summoned cards cost nothing
     }},
    {"EnergyStormSummonsEvenForADamageThatIsCancelled",
     [](CardMatch& t) {
         Minor* storm = t.place(false, "Lv2_2_NengLiangFengBao", 1, 1);
         t.g->board->getGrid(1, 2, false)->enable();
         // The listener stays registered until the end of the case and cancels the damage event,
         // so the storm keeps its 10 health. The body appears all the same: the summon hangs on
         // the storm being hit, not on health being lost.
         cardtest::OnEvent<MinorDamagedEvent> shield(t.g, 5,
                                                     [](MinorDamagedEvent& e) { e.setCancelled(true); });
         storm->Damage(nullptr, DamageType::Attack, 3);
         EXPECT_EQ(storm->getcurrentHealth(), 10);
         EXPECT_NE(dynamic_cast<Lv2_2_NengLiangTi*>(t.g->board->getGrid(1, 2, false)->getMinor()), nullptr);
     }},
    {"EnergyBodyHealsItsStormByItsSkillAndByItsDeath",
     [](CardMatch& t) {
         auto [storm, body] = stormAtFourWithABody(t);
         ASSERT_NE(body, nullptr);
         // The skill heals the storm by 2, from 4 to 6. The deadly damage of 20 that follows heals
         // it by 2 again, to 8.
         body->C_useSkill();
         EXPECT_EQ(storm->getcurrentHealth(), 6);
         EXPECT_EQ(t.lastAffect(body), storm->getUniqueId());
         body->Damage(nullptr, DamageType::Buff, 20);
         EXPECT_EQ(storm->getcurrentHealth(), 8);
     }},
    {"EnergyBodyOfAStormThatLeftPlayHealsNothing",
     [](CardMatch& t) {
         auto [storm, body] = stormAtFourWithABody(t);
         ASSERT_NE(body, nullptr);
         // The body outlives its storm here, so its link must turn to null and both ways of
         // healing must cope with that. The local storm pointer must not be used after this line.
         t.g->minorPool->DestroySpecificCard(storm);
         EXPECT_EQ(body->storm(), nullptr);
         t.clearGot();
         body->C_useSkill();
         body->Damage(nullptr, DamageType::Buff, 20);
         EXPECT_EQ(t.count("Minor|type:heal"), 0);
         EXPECT_EQ(t.lastAffect(body), "<none>");
     }},
    {"EnergyBodyMadeOtherwiseHasNoStorm",
     [](CardMatch& t) {
         // A body placed directly, with no storm behind it, starts with a null link, and its skill
         // must accept that and affect nothing.
         auto* body = t.place<Lv2_2_NengLiangTi>(true, "Lv2_2_NengLiangTi", 1, 1);
         EXPECT_EQ(body->storm(), nullptr);
         body->C_useSkill();
         EXPECT_EQ(t.lastAffect(body), "<none>");
     }},
    {"ElinOfEternalLightAddsTheTwoTomesToItsDeck",
     [](CardMatch& t) {
         Minor* elin = t.place(false, "Lv1_6_Elin", 1, 1);
         // The size is kept as a number because the deck grows below. The new cards are expected
         // at the end, at positions before and before + 1, in exactly this order.
         const size_t before = t.g->minorPool->getDeck(false).size();
         elin->C_useSkill();
         const auto& deck = t.g->minorPool->getDeck(false);
         ASSERT_EQ(deck.size(), before + 2);
         EXPECT_EQ(deck[before]->A_name(), "The_Elin_YueGuangMoDian");
         EXPECT_EQ(deck[before + 1]->A_name(), "The_Elin_ShengGuangMoDian");
     }},
};
CARD_CASES(StorySummons, kStorySummons);

const Case kStoryEffects[] = {
    {"ShadowTomeHitsEveryEnemyWithItsPower",
     [](CardMatch& t) {
         t.stats("Lv1_6_AnYingMoDian", 3, 10);
         Minor* tome = t.place(true, "Lv1_6_AnYingMoDian", 1, 1);
         Minor* e1 = t.place(false, "II_DaKuaiTou", 1, 1);
         Minor* e2 = t.place(false, "II_DaKuaiTou", 3, 3);
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 2);
         // Power 3 takes both enemies from 10 to 7 wherever they stand. The skill reports no
         // affected card, since it has no single target.
         tome->C_useSkill();
         EXPECT_EQ(e1->getcurrentHealth(), 7);
         EXPECT_EQ(e2->getcurrentHealth(), 7);
         EXPECT_EQ(ally->getcurrentHealth(), 10);
         EXPECT_EQ(t.lastAffect(tome), "<none>");
     }},
    {"FireCoreBurnsTheCellsItsDrawsChooseAndGrowsPerCell",
     [](CardMatch& t) {
         Minor* core = t.place(true, "Lv2_4_HuoYanHeXin", 1, 1);
         // One draw is queued for each of nine cells, and a cell burns when its draw is above 0.4:
         // 0.5, 0.41 and 0.9 light cells 0, 2 and 4, while 0.4 itself does not. Each burning cell
         // adds 1 power, so 1 + 3 = 4.
         for (double r : {0.5, 0.4, 0.41, 0.1, 0.9, 0.0, 0.0, 0.0, 0.0}) t.draws().thenReal(r);
         core->C_useSkill();
         EXPECT_EQ(burningCells(t, false), 3);
         EXPECT_EQ(burningCells(t, true), 0);
         EXPECT_EQ(core->getcurrentPower(), 4);
         for (int cell : {0, 2, 4})
             EXPECT_NE(dynamic_cast<server::SE_FireLand*>(
                           t.g->board->getOneSideGirds(false)[cell]->getEnvironment()),
                       nullptr);
         // The end of the fight takes back the power gain but leaves the terrain, so the two are
         // checked separately.
         t.fightFinish(0);
         EXPECT_EQ(core->getcurrentPower(), 1);
         EXPECT_EQ(burningCells(t, false), 3);
     }},
    {"FireCoreWithNoLuckChangesNothingAndGainsNothing",
     [](CardMatch& t) {
         Minor* core = t.place(true, "Lv2_4_HuoYanHeXin", 1, 1);
         // Each draw sits exactly on the limit, which is the nearest value that still burns
         // nothing.
         for (int i = 0; i < 9; ++i) t.draws().thenReal(0.4);
         t.clearGot();
         core->C_useSkill();
         EXPECT_EQ(burningCells(t, false), 0);
         EXPECT_EQ(core->getcurrentPower(), 1);
         // The power buff is still announced when the gain is zero, so clients receive the message
         // in this case too.
         EXPECT_TRUE(t.saw("Minor|type:initBuff,uuid:" + core->getUniqueId() + ",buffname:PowerChange"));
     }},
    {"SleepingGuardWakesOnlyForADamageItWillSurvive",
     [](CardMatch& t) {
         t.g->actionController->setFirstDeathActioned();
         Minor* guard = t.place(false, "Lv2_4_ShuiJiaoDeShouWei", 1, 1);
         t.setCoins(false, 0);
         // A damage of 3 leaves the guard alive, so it wakes: 10 coins for its side and its power
         // at 6.
         guard->Damage(nullptr, DamageType::Buff, 3);
         EXPECT_EQ(t.coins(false), 10);
         EXPECT_EQ(guard->getcurrentPower(), 6);
         Minor* other = t.place(false, "Lv2_4_ShuiJiaoDeShouWei", 1, 2);
         // A damage of 10 kills this guard, so it must not wake. The coins stay at the first
         // guard's 10 and its power stays at 1.
         other->Damage(nullptr, DamageType::Buff, 10);
         EXPECT_EQ(t.coins(false), 10);
         EXPECT_EQ(other->getcurrentPower(), 1);
         EXPECT_TRUE(other->isAlreadyDead());
     }},
    {"EndlessFlameGivesTwoCoins",
     [](CardMatch& t) {
         t.setCoins(true, 0);
         t.place(true, "Lv2_6_WuJinLieYan", 1, 1)->C_useSkill();
         EXPECT_EQ(t.coins(true), 2);
     }},
    {"SoulFlameReadiesAnotherAllyWithASkillCycle",
     [](CardMatch& t) {
         Minor* flame = t.place(true, "Lv2_6_LingHunLieYan", 1, 1);
         t.place(true, "II_DaKuaiTou", 1, 2);  // no cycle
         // The cooldown starts at 3, so the 0 read after the skill can come from the flame alone.
         t.stats("I_ShiXiSheng", 1, 10, 3, "Cycle");
         Minor* student = t.place(true, "I_ShiXiSheng", 1, 3);
         // The draws index the allies in the order they were placed. The first two picks are
         // unsuitable and must each lead to another draw, not to the end of the skill.
         t.draws().then({0, 1, 2});  // itself, a card without a cycle, then the student
         flame->C_useSkill();
         EXPECT_EQ(student->getcooldownCount(), 0);
         EXPECT_EQ(t.lastAffect(flame), student->getUniqueId());
         EXPECT_TRUE(
             t.saw("Minor|type:update,uuid:" + student->getUniqueId() + ",power:1,health:10,cooldown:0"));
     }},
    {"SoulFlameAloneGivesUpAfterTwentyOneDraws",
     [](CardMatch& t) {
         Minor* flame = t.place(true, "Lv2_6_LingHunLieYan", 1, 1);
         // With no other ally, each draw can only return the flame itself. The limit of 21 draws
         // is what ends the search; without it the skill would never return.
         flame->C_useSkill();
         EXPECT_EQ(t.draws().drawsMade(), 21);
         EXPECT_EQ(t.lastAffect(flame), "<none>");
     }},
    {"ElinOfEternalLightHeroGivesFiveCoinsThreeTimes",
     [](CardMatch& t) {
         t.hero(true, "Lv1_6_Elin");
         const int before = t.coins(true);
         // Three uses pay 3 * 5 = 15 coins. The fourth must be refused and must neither pay nor
         // count as a use.
         for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.useHero(true));
         EXPECT_FALSE(t.useHero(true));
         EXPECT_EQ(t.coins(true), before + 15);
         EXPECT_EQ(t.heroUses(true), 3);
     }},
};
CARD_CASES(StoryEffects, kStoryEffects);

const Case kStoryWinPriorities[] = {
    {"SealTakesTheOpponentsHealthAndTheGame",
     [](CardMatch& t) {
         // Cooldown 0 brings the skill on the seal's first action. All cards in this fight have
         // power 0, so red's loss of health and of the match comes from the seal and not from
         // attacks.
         t.stats("Lv2_8_HeiAnFengYin", 0, 10, 0, "Once");
         t.stats("II_DaKuaiTou", 0, 100);
         t.place(false, "Lv2_8_HeiAnFengYin", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 2);
         t.place(true, "II_DaKuaiTou", 1, 1);
         t.fight();
         EXPECT_LE(t.g->dataManager->getHealth(true), 0);
         EXPECT_TRUE(t.saw("Controller|type:roundEnd,value:lose,finalEnd:lose"));
         EXPECT_TRUE(t.g->isGameOver());
     }},
    {"SealStandingAloneHandsTheFightToTheOpponent",
     [](CardMatch& t) {
         // Cooldown 5 keeps the skill away from the seal's first turns, so this case shows what
         // standing alone does: priority 4 goes to the other side.
         t.stats("Lv2_8_HeiAnFengYin", 0, 10, 5, "Once");
         t.stats("II_DaKuaiTou", 0, 100);
         t.place(true, "Lv2_8_HeiAnFengYin", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.fight();
         EXPECT_EQ(t.g->actionController->getWinPiority(false), 4);
         EXPECT_TRUE(t.saw("Controller|type:roundEnd,value:lose"));
         // Red still has health left, so the lost fight costs it the round and not the match,
         // unlike the skill in the case above.
         EXPECT_EQ(t.g->dataManager->getHealth(true), 19);
     }},
    {"SealWithCompanyClaimsNothing",
     [](CardMatch& t) {
         t.stats("Lv2_8_HeiAnFengYin", 0, 10, 5, "Once");
         Minor* seal = t.place(true, "Lv2_8_HeiAnFengYin", 1, 1);
         // One ally is enough, wherever it stands: the other side's priority stays at 0 instead of
         // rising to 4.
         t.place(true, "II_DaKuaiTou", 2, 2);
         seal->action();
         EXPECT_EQ(t.g->actionController->getWinPiority(false), 0);
     }},
    {"SealAloneAfterItsSkillStillWinsAtTen",
     [](CardMatch& t) {
         t.stats("Lv2_8_HeiAnFengYin", 0, 10, 0, "Once");
         t.stats("II_DaKuaiTou", 0, 100);
         t.place(true, "Lv2_8_HeiAnFengYin", 1, 1);
         t.place(false, "II_DaKuaiTou", 1, 1);
         t.fight();
         // Both claims stand side by side: 10 for red from the skill and 4 for the opponent
         // because the seal is alone. The higher one decides, so red wins the whole match.
         EXPECT_EQ(t.g->actionController->getWinPiority(true), 10);
         EXPECT_EQ(t.g->actionController->getWinPiority(false), 4);
         EXPECT_TRUE(t.saw("Controller|type:roundEnd,value:win,finalEnd:win"));
     }},
};
CARD_CASES(StoryWinPriorities, kStoryWinPriorities);

}  // namespace
