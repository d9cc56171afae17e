// Hero powers: every limit, the missing target, the refused-but-not-counted cases, and what each does.

#include "CaseTable.h"
#include "TestListeners.h"
#include "server/BasePlayer.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"

namespace {

using cardtest::CardMatch;
using cardtest::Case;
using namespace server;

using cardtest::hurt;

// One hero power. `valid` makes a fresh target the power accepts (none for a power that needs none);
// `refused` one it turns down without counting the use.
struct Limit {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* hero;
    int uses;                  // counted uses allowed; 0 for a hero without an active power
    bool countsWithoutTarget;  // a request without a target still counts
    // Called anew for each request, because some powers remove their target and it cannot be used
    // twice.
    std::function<Minor*(CardMatch&)> valid;
    // Left as nullptr for a power without such a case; the empty function tests false and the step
    // is skipped.
    std::function<Minor*(CardMatch&)> refused;
};

// GoogleTest finds this by argument type and prints the name for a failed parameter, where it
// would otherwise dump the struct's bytes.
void PrintTo(const Limit& c, std::ostream* os) {
    *os << c.name;
}

// Counts the cards handed out by onBoard, for both sides together. It outlives a single test, so
// HeroLimits sets it back to 0 before it places anything.
int nextCell = 0;
Minor* onBoard(CardMatch& t, bool red, const std::string& cls) {
    ++nextCell;
    // Fills the cells three at a time: card 1 gets 1, 1, card 4 gets 2, 1 and card 9 gets 3, 3.
    // Card 10 would wrap to 1, 1 again, so a test can place nine at most. The priest's row needs
    // the most, seven: one refused, five healed and one beyond the limit.
    return t.place(red, cls, (nextCell - 1) / 3 % 3 + 1, (nextCell - 1) % 3 + 1);
}
// Three health short, so the priest's heal has something to restore.
Minor* damagedAlly(CardMatch& t) {
    Minor* m = onBoard(t, true, "II_DaKuaiTou");
    hurt(m, 3);
    return m;
}
Minor* fullAlly(CardMatch& t) {
    return onBoard(t, true, "II_DaKuaiTou");
}
Minor* enemy(CardMatch& t) {
    return onBoard(t, false, "II_DaKuaiTou");
}
// The third number is the cooldown. At 2 the skill is still waiting, which is what Rui's power
// needs; readySkill uses 0 and is turned down.
Minor* waitingSkill(CardMatch& t) {
    t.stats("I_MoLiZhiYuan", 1, 10, 2);
    return onBoard(t, true, "I_MoLiZhiYuan");
}
Minor* readySkill(CardMatch& t) {
    t.stats("I_MoLiZhiYuan", 1, 10, 0);
    return onBoard(t, true, "I_MoLiZhiYuan");
}

// Rows with 0 uses still name a valid target, so their refusal cannot be blamed on a missing one.
const Limit kLimits[] = {
    {"PriestHealsFiveTimes", "I_ShiXiMuShi", 5, false, damagedAlly, fullAlly},
    {"PedlarRemovesTwice", "I_FuZhouShangFan", 2, false, enemy, nullptr},
    {"MangRemovesOnce", "The_Mang", 1, false, enemy, nullptr},
    {"RuiReadiesTwice", "The_Rui", 2, false, waitingSkill, readySkill},
    {"LightBlessesTwiceAndSpendsAUseWithoutATarget", "The_Light", 2, true, fullAlly, nullptr},
    {"NancyHasNoActivePower", "The_Nancy", 0, false, enemy, nullptr},
    {"XunHasNoActivePower", "The_Xun", 0, false, enemy, nullptr},
    {"EnvoyHasNoActivePower", "I_DiJieShiZhe", 0, false, fullAlly, nullptr},
    {"MoonIsNeverCounted", "The_Yue", 0, false, enemy, nullptr},
};

// Joins the match fixture with GoogleTest's parameter interface, so that TEST_P can use both
// hero() and GetParam().
class HeroLimits : public CardMatch, public ::testing::WithParamInterface<Limit> {};

TEST_P(HeroLimits, CountsOnlyWhatTheRulesAllow) {
    const Limit& c = GetParam();
    nextCell = 0;
    hero(true, c.hero);
    EXPECT_EQ(useHero(true), c.countsWithoutTarget) << "without a target";
    if (c.refused) {
        EXPECT_FALSE(useHero(true, c.refused(*this))) << "refused target";
    }
    // Starts from the uses already counted, not from 0. For The_Light the request without a target
    // has spent one, so the loop runs once, for use 2. For a hero with 0 uses it does not run.
    for (int i = heroUses(true); i < c.uses; ++i)
        EXPECT_TRUE(useHero(true, c.valid(*this))) << "use " << i + 1;
    EXPECT_FALSE(useHero(true, c.valid(*this))) << "beyond the limit";
    // Shows that neither the refused target nor the request beyond the limit was counted.
    EXPECT_EQ(heroUses(true), c.uses);
}

INSTANTIATE_TEST_SUITE_P(Cards, HeroLimits, ::testing::ValuesIn(kLimits),
                         [](const ::testing::TestParamInfo<Limit>& i) { return std::string(i.param.name); });

const Case kHeroPowers[] = {
    {"UsesAreNeverResetWithinAMatch",
     [](CardMatch& t) {
         t.hero(true, "The_Rui");
         // Cooldown 9 keeps each newly placed card waiting, so Rui has no reason to turn one down
         // for being ready.
         t.stats("I_MoLiZhiYuan", 0, 10, 9);
         EXPECT_TRUE(t.useHero(true, t.place(true, "I_MoLiZhiYuan", 1, 1)));
         t.fight();  // P1 wins against an empty side; round 2 begins
         ASSERT_EQ(t.g->board->getRound(), 2);
         EXPECT_TRUE(t.useHero(true, t.place(true, "I_MoLiZhiYuan", 1, 2)));
         t.fight();
         // The third card is as acceptable as the first two; only the two uses spent in earlier
         // rounds can refuse it.
         EXPECT_FALSE(t.useHero(true, t.place(true, "I_MoLiZhiYuan", 1, 3)));
         EXPECT_EQ(t.heroUses(true), 2);
     }},
    {"PriestHealsTheTargetByTwo",
     [](CardMatch& t) {
         t.hero(true, "I_ShiXiMuShi");
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 1);
         hurt(ally, 5);
         EXPECT_TRUE(t.useHero(true, ally));
         EXPECT_EQ(ally->getcurrentHealth(), 7);
     }},
    {"PedlarsRemovalInRoundFourGivesFourCoins",
     [](CardMatch& t) {
         t.hero(true, "I_FuZhouShangFan");
         // Three new rounds without a fight take the match from round 1 to 4, the number that sets
         // the reward.
         for (int i = 0; i < 3; ++i) t.g->board->startNewRound();
         ASSERT_EQ(t.g->board->getRound(), 4);
         Minor* foe = t.place(false, "II_DaKuaiTou", 1, 1);
         // Copied now, because the message and the pool are checked by id after the card has been
         // removed.
         const std::string id = foe->getUniqueId();
         const int before = t.coins(true);
         t.clearGot();
         EXPECT_TRUE(t.useHero(true, foe));
         EXPECT_EQ(t.coins(true), before + 4);
         EXPECT_TRUE(foe->isDestroyed());
         EXPECT_TRUE(t.saw("Minor|type:destroy,uuid:" + id));
         EXPECT_EQ(t.g->minorPool->getMinor(id), nullptr);
         EXPECT_EQ(t.g->board->getMinor(false, 1, 1), nullptr);
     }},
    {"MangRemovesTheTargetForCoinsEqualToTheRound",
     [](CardMatch& t) {
         t.hero(false, "The_Mang");
         Minor* foe = t.place(true, "II_DaKuaiTou", 2, 2);
         EXPECT_TRUE(t.useHero(false, foe));
         EXPECT_TRUE(foe->isDestroyed());
         // In round 1 the removal is worth one coin, which takes P2 from 1 to 2; P1, who lost the
         // card, gets nothing.
         EXPECT_EQ(t.coins(false), 2);
         EXPECT_EQ(t.coins(true), 1);
     }},
    {"AnOpponentsDeckCardCountsAsNoTarget",
     [](CardMatch& t) {
         t.hero(true, "The_Mang");
         // A card that is still in the deck is not on the board. For this hero a request without a
         // target is refused, so the card must survive.
         Minor* hidden = t.g->minorPool->getDeck(false).front();
         EXPECT_FALSE(t.useHero(true, hidden));
         EXPECT_FALSE(hidden->isDestroyed());
     }},
    {"RuiSetsTheTargetsCooldownToZero",
     [](CardMatch& t) {
         t.hero(true, "The_Rui");
         t.stats("I_MoLiZhiYuan", 1, 10, 3);
         Minor* ally = t.place(true, "I_MoLiZhiYuan", 1, 1);
         t.clearGot();
         EXPECT_TRUE(t.useHero(true, ally));
         EXPECT_EQ(ally->getcooldownCount(), 0);
         EXPECT_TRUE(t.saw("Minor|type:update,uuid:" + ally->getUniqueId() + ",cooldown:0"));
     }},
    {"LightsBlessingMakesEveryHealOfTheTargetAddPower",
     [](CardMatch& t) {
         t.hero(true, "The_Light");
         Minor* ally = t.place(true, "II_DaKuaiTou", 1, 1);
         hurt(ally, 6);
         EXPECT_TRUE(t.useHero(true, ally));
         // The two heals take health from 4 to 6 to 8 and power from 1 to 3, one for each heal.
         ally->Heal(2);
         ally->Heal(2);
         EXPECT_EQ(ally->getcurrentPower(), 3);
         t.fightFinish(0);
         EXPECT_EQ(ally->getcurrentPower(), 3);  // the power stays; the blessing ends with the fight
         // Health is 8, so this heal really restores 2. The unchanged power thus shows that the
         // blessing is gone, not that the heal was cancelled.
         ally->Heal(2);
         EXPECT_EQ(ally->getcurrentPower(), 3);
     }},
    {"NancyUnlocksEveryOwnCellAndTellsOnlyItsPlayer",
     [](CardMatch& t) {
         // Cleared before the hero is set, because choosing The_Nancy already unlocks the cells
         // and sends the messages; no useHero follows.
         t.clearGot();
         t.hero(true, "The_Nancy");
         for (ServerGrid* cell : t.g->board->getOneSideGirds(true)) EXPECT_TRUE(cell->getIsEnabled());
         EXPECT_FALSE(t.g->board->getGrid(3, 3, false)->getIsEnabled());
         // One message for each cell of P1's three by three side.
         EXPECT_EQ(t.count("env|type:enable"), 9);
         EXPECT_TRUE(t.saw("env|type:enable,x:3,y:3"));
         // The searched text stops after x:3, so it matches the cells of that column whatever
         // their y.
         for (const auto& m : t.bot->received)
             EXPECT_EQ(m.find("env|type:enable,x:3"), std::string::npos) << m;
     }},
};
CARD_CASES(HeroPowers, kHeroPowers);

}  // namespace
