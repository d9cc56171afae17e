/*
 * Checks how a card in a loaded match acts, takes damage, heals and dies, judged by its getters
 * and by the messages the client got. A typical test places cards, calls clearGot so that earlier
 * messages don't count, calls a card method and then asks saw, count or got what was sent. Some
 * tests register a listener on the match's handler to cancel, undo or watch the step in between.
 * Those listeners are local objects registered by address, so each test takes its own off again
 * before it returns.
 */
#include <gtest/gtest.h>

#include "LoadedMatch.h"

namespace {

using server::DamageType;
using server::Minor;

class Card : public LoadedMatch {};

struct CooldownCase {
    // Names the card class to place and also becomes the test's name suffix, so it must be unique
    // in the table and hold just letters, digits and underscores.
    const char* cls;
    std::vector<bool> skills;  // whether each of the first turns is the skill
    // The count after the last turn: -1 when a one-time skill is used up, 0 for the cycling card
    // whose cooldown is 0.
    int cooldownAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CooldownCase; without it a failure would show the struct as raw bytes.
void PrintTo(const CooldownCase& c, std::ostream* os) {
    *os << c.cls;
}

class CooldownTable : public LoadedMatch, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(CooldownTable, SkillComesByTheCooldownCount) {
    const auto& c = GetParam();
    Minor* m = place(true, c.cls, 1, 1);
    place(false, "T_Brute", 1, 1);
    std::vector<bool> seen;
    for (size_t i = 0; i < c.skills.size(); ++i) {
        // Emptied every turn, since a skill message left from an earlier turn would make a later
        // attack turn look like a skill.
        clearGot();
        m->action();
        seen.push_back(saw("Minor|type:skill,uuid:" + m->getUniqueId()));
        EXPECT_TRUE(saw("Minor|type:action,uuid:" + m->getUniqueId()));
    }
    // Compares the whole pattern at once. T_Striker stands at 2, 1 and 0 before its first three
    // turns, so the skill comes third.
    EXPECT_EQ(seen, c.skills);
    EXPECT_EQ(m->getcooldownCount(), c.cooldownAfter);
}

INSTANTIATE_TEST_SUITE_P(Cards, CooldownTable,
                         ::testing::Values(
                             // Cooldown 2, once: two attacks, the skill, then only attacks.
                             CooldownCase{"T_Striker", {false, false, true, false, false}, -1},
                             // Cooldown 0 and "Cycle": the skill every turn.
                             CooldownCase{"T_Cycler", {true, true, true}, 0},
                             // Cooldown 3, once.
                             CooldownCase{"T_Fighter", {false, false, false, true, false}, -1}),
                         [](const ::testing::TestParamInfo<CooldownCase>& i) {
                             return std::string(i.param.cls);
                         });

struct Canceller : server::ActionListener<server::MinorActionEvent> {
    void onEventCallBack(server::MinorActionEvent& e) override { e.setCancelled(true); }
    int piority() const override { return 2; }
};

// Cancelling drops the attack but neither the action message nor the countdown: T_Striker goes
// from 2 to 1 to 0 and then waits at 0, as the skill is not carried out.
TEST_F(Card, ACancelledTurnStillCountsTheCooldownDown) {
    Minor* striker = place(true, "T_Striker", 1, 1);
    Minor* foe = place(false, "T_Brute", 1, 1);
    Canceller c;
    g->handler->registerEvent<server::MinorActionEvent>(&c);
    clearGot();
    striker->action();
    EXPECT_TRUE(saw("Minor|type:action,uuid:" + striker->getUniqueId()));
    EXPECT_FALSE(saw("Minor|type:attack"));
    EXPECT_EQ(striker->getcooldownCount(), 1);
    striker->action();
    striker->action();  // at 0 a cancelled turn stays at 0
    EXPECT_EQ(striker->getcooldownCount(), 0);
    EXPECT_EQ(foe->getcurrentHealth(), 7);
    g->handler->unregisterEvent<server::MinorActionEvent>(&c);
}

TEST_F(Card, ZeroPowerActsWithoutAttacking) {
    Minor* p = place(true, "T_Pacifist", 1, 1);
    place(false, "T_Brute", 1, 1);
    clearGot();
    p->action();
    EXPECT_TRUE(saw("Minor|type:action,uuid:" + p->getUniqueId()));
    EXPECT_FALSE(saw("Minor|type:attack"));
}

// After Safe(true) a deadly hit stops at 1 health and starts the protection: 4 - 5 ends at 1, and
// the next hit of 3 leaves it there. roundEnd ends the protecting state while getIsProtected stays
// true, so the two getters are not interchangeable.
TEST_F(Card, AProtectedCardStaysAtOneHealthForTheRound) {
    Minor* mine = place(true, "T_Fighter", 1, 1);  // health 4
    Minor* foe = place(false, "T_Brute", 1, 1);
    mine->Safe(true);
    clearGot();
    mine->Damage(foe, DamageType::Attack, 5);
    EXPECT_EQ(mine->getcurrentHealth(), 1);
    EXPECT_TRUE(mine->isProtecting());
    EXPECT_GE(g->actionController->getWinPiority(false), 2);
    mine->Damage(foe, DamageType::Attack, 3);
    EXPECT_EQ(mine->getcurrentHealth(), 1);
    EXPECT_FALSE(mine->isAlreadyDead());
    mine->roundEnd();
    EXPECT_FALSE(mine->isProtecting());
    EXPECT_TRUE(mine->getIsProtected());
}

TEST_F(Card, ZeroDamageStillReportsBothMessages) {
    Minor* mine = place(true, "T_Fighter", 1, 1);
    clearGot();
    mine->Damage(nullptr, DamageType::Environment, 0);
    EXPECT_TRUE(saw("Minor|type:update,health:4"));
    EXPECT_TRUE(saw("Minor|type:damaged,count:0,damagetype:environment"));
    // With a null attacker the last message has no damager field at all, rather than an empty one.
    EXPECT_FALSE(Message(got(true).back()).has("damager"));
}

TEST_F(Card, HealIsCappedAtTheMissingHealth) {
    Minor* mine = place(true, "T_Fighter", 1, 1);
    mine->Damage(nullptr, DamageType::Skill, 1);
    clearGot();
    mine->Heal(2);
    // Health was 3 of 4, so a heal of 2 restores 1 and reports that 1.
    EXPECT_EQ(mine->getcurrentHealth(), 4);
    EXPECT_EQ(count("Minor|type:heal,count:1"), 1);
    struct After : server::ActionListener<server::MinorHealEvent> {
        bool cancelled = false;
        void onEventCallBack(server::MinorHealEvent& e) override { cancelled = e.isCancelled(); }
        int piority() const override { return -1; }
    } after;
    g->handler->registerEvent<server::MinorHealEvent>(&after);
    clearGot();
    mine->Heal(2);  // full health: nothing healed, nothing sent, the after phase sees it cancelled
    EXPECT_TRUE(got(true).empty());
    // The flag starts as false, so true also proves that the event reached the listener.
    EXPECT_TRUE(after.cancelled);
    g->handler->unregisterEvent<server::MinorHealEvent>(&after);
}

TEST_F(Card, TheFirstFallOfTheSecondSideTakesAnExtraTurnOnce) {
    // Outside a fight P1 counts as the side that acts first.
    Minor* a = place(false, "T_Fighter", 1, 1);
    Minor* b = place(false, "T_Fighter", 1, 2);
    Minor* mine = place(true, "T_Brute", 1, 1);
    clearGot();
    // 10 damage against 4 health fells the card, and the fall itself gives it an action without a
    // call to action().
    a->Damage(mine, DamageType::Attack, 10);
    EXPECT_TRUE(saw("Minor|type:action,uuid:" + a->getUniqueId()));
    EXPECT_TRUE(a->isAlreadyDead());
    clearGot();
    b->Damage(mine, DamageType::Attack, 10);
    // The second fall on the same side gets no action, because the extra turn is already spent.
    EXPECT_FALSE(saw("Minor|type:action,uuid:" + b->getUniqueId()));
    // Dying and leaving the board are separate steps: checkDestroy destroys the dead card and
    // frees its cell.
    a->checkDestroy();
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_EQ(g->board->getMinor(false, 1, 1), nullptr);
}

TEST_F(Card, ADeathListenerThatRevivesPreventsTheDeath) {
    Minor* mine = place(true, "T_Fighter", 1, 1);
    struct Reviver : server::ActionListener<server::MinorDeathEvent> {
        int after = 0;
        // Runs while the card is at 0 health and its death is not yet final: 4 - 4 + 2 leaves 2,
        // so it counts as alive.
        void onEventCallBack(server::MinorDeathEvent& e) override { e.getMinor()->Heal(2); }
        int piority() const override { return 3; }
    } reviver;
    g->handler->registerEvent<server::MinorDeathEvent>(&reviver);
    mine->Damage(nullptr, DamageType::Skill, 4);
    EXPECT_FALSE(mine->isAlreadyDead());
    EXPECT_EQ(mine->getcurrentHealth(), 2);
    g->handler->unregisterEvent<server::MinorDeathEvent>(&reviver);
    mine->Damage(nullptr, DamageType::Skill, 4);
    EXPECT_TRUE(mine->isAlreadyDead());
}

TEST_F(Card, NumberChangesFollowTheirFloors) {
    Minor* mine = place(true, "T_Fighter", 1, 1);  // 2 power, 4 health
    mine->Damage(nullptr, DamageType::Skill, 2);
    // Health is 2 here; the maximum drops from 4 to 1 and pulls health down with it.
    mine->ChangeMaxHealth(-3);
    EXPECT_EQ(mine->getMaxHealth(), 1);
    EXPECT_EQ(mine->getcurrentHealth(), 1);
    // Raising the maximum by 2 also adds 2 to current health, so 1 becomes 3.
    mine->ChangeMaxHealth(2);
    EXPECT_EQ(mine->getMaxHealth(), 3);
    EXPECT_EQ(mine->getcurrentHealth(), 3);
    mine->ChangePower(-5);
    EXPECT_EQ(mine->getcurrentPower(), 0);
    mine->SetCooldown(-4);
    EXPECT_EQ(mine->getcooldownCount(), 0);
    // A negative maximum is ignored and the old 3 stays, whereas SetCooldown turns a negative
    // count into 0.
    mine->SetMaxCooldown(-1);
    EXPECT_EQ(mine->getMaxCooldown(), 3);
}

TEST_F(Card, AffectJoinsIdsWithSingleBlanks) {
    Minor* mine = place(true, "T_Fighter", 1, 1);
    clearGot();
    mine->affect(std::vector<std::string>{"101", "245", "999"});
    EXPECT_TRUE(saw("Minor|type:affect,target:101 245 999"));
}

TEST_F(Card, DestroyedCardsDoNothingAndReportNothing) {
    Minor* mine = place(true, "T_Fighter", 1, 1);
    Minor* foe = place(false, "T_Brute", 1, 1);
    // destroy frees the cell and empties the id, but the pointer is still used below: those calls
    // must return without sending a message.
    mine->destroy();
    EXPECT_EQ(g->board->getMinor(true, 1, 1), nullptr);
    EXPECT_TRUE(mine->getUniqueId().empty());
    clearGot();
    mine->action();
    mine->Attack(foe);
    mine->Damage(foe, DamageType::Attack, 3);
    mine->Heal(1);
    mine->updateToClient();
    mine->triggered();
    EXPECT_TRUE(got(true).empty());
}

TEST_F(Card, WorthDegreeIsTheWeightedMeanOfItsTerms) {
    Minor* offer = card(false, "T_Brute");  // 3 power, 7 health, level 2
    // getGrid takes the side as its last argument, while getMinor takes it first.
    server::ServerGrid* cell = g->board->getGrid(1, 1, false);
    EXPECT_EQ(offer->WorthDegree(g->board->getGrid(1, 1, true)), 0.0f);  // the other side's cell
    EXPECT_EQ(offer->WorthDegree(cell), 0.0f);                           // 1 coin, level 2
    g->coinManager->changeBlueCoin(5);
    // Power: it is itself the strongest affordable offer only if offered; give it a board ally to compare.
    place(false, "T_Fighter", 1, 2);  // 2 power, 4 health on the board
    // Power = min(7/7 + 3/3 ... ) needs it among the candidates; here A = 2, B = 4: min(7/4 + 3/2, 2) * 0.5
    // = 1. Terms: (1, 1), (0.5, 1) skill, (0.2, 0.5) terrain, (0.2, 1) action, (0.2, 1 - 2/5).
    const float expect =
        (1.0f * 1 + 0.5f * 1 + 0.2f * 0.5f + 0.2f * 1 + 0.2f * 0.6f) / (1 + 0.5f + 0.2f + 0.2f + 0.2f);
    // The weighted sum is 1.92 and the weights add up to 2.1, so about 0.914 is expected; the
    // tolerance allows for float rounding.
    EXPECT_NEAR(offer->WorthDegree(cell), expect, 1e-6);
}

}  // namespace
