/*
 * Plays terrain effects on a running match and checks the resulting numbers and messages. A large
 * table covers the effects that fit one pattern: lay a terrain, place a card and an enemy facing
 * it, run one action, compare health, power, cooldown and coins. The tests after it cover what the
 * table cannot show: buffs changing hands as cards move, lookup by name, random healing, and the
 * order of listeners. The terrain is laid before the card is placed, so the card takes up the
 * cell's buffs on arrival; tests that need another seed restart the match after setting it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TerrainFixture.h"
#include "server/ActionController.h"
#include "server/CoinManager.h"
#include "server/GamingBoard.h"
#include "server/ServerDeckPool.h"
#include "server/buffs/Curse.h"
#include "server/buffs/Flame.h"
#include "server/buffs/Shield.h"
#include "server/terrain/GrrenLakeBuff.h"
#include "server/terrain/SE_FireLand.h"
#include "server/terrain/SE_FireTree.h"
#include "server/terrain/SE_SoulLand.h"
#include "server/terrain/SE_SwordShop.h"
#include "server/terrain/server/SE_FireLand.h"

using namespace server;
using effects_test::E_Card;

namespace {

// A card of P1 on cell (1, 1) with the terrain, facing an enemy on P2's (1, 1).
struct Scene {
    E_Card* card;
    E_Card* enemy;
};

// One row of the table. The fields are filled by position, so their order here must match the
// rows; only the last may be left out, and it then keeps its -1.
struct TerrainCase {
    const char* terrain;  // class name, found through the registry
    const char* what;
    int power0, health0, cooldown0;  // the card's numbers before
    const char* cardClass;           // E_Card (group 1) or E_Outsider (group 2)
    std::function<void(Scene&)> act;
    // After:
    int health, power, maxHealth, maxCooldown;
    int enemyHealth;     // from 10
    int coinDelta;       // P1's coins
    int triggered = -1;  // "triggered" messages about the card (-1: not counted)
};

// Counts the buffs of that name on a minor; each comparison adds 0 or 1. A count shows a buff
// given twice, which a plain test for its presence would not.
int countNamedOn(const Minor* m, const std::string& name) {
    int n = 0;
    for (const auto& b : m->getBuffList()) n += b->name() == name;
    return n;
}

}  // namespace

class TerrainTest : public TerrainFixture {};

TEST_F(TerrainTest, EffectsOnTheCardOnTheCell) {
    // Sets the enemy's power just before it attacks, so a row chooses the strength of the hit. The
    // inner lambda copies the number because it runs long after this call has returned.
    auto attackedBy = [](int power) {
        return [power](Scene& s) {
            s.enemy->tune(power, 10);
            s.enemy->Attack(s.card);
        };
    };
    // Damage with a null source, for the rows that tell damage dealt by a card from damage without
    // one.
    auto damaged = [](int n) { return [n](Scene& s) { s.card->Damage(nullptr, DamageType::Skill, n); }; };
    auto acts = [](Scene& s) { s.card->action(); };
    auto none = [](Scene&) {};
    auto fightEnds = [this](Scene&) { fightEnd(); };
    auto fightStarts = [this](Scene&) { fightStart(); };

    // In each row the numbers before the action are power, health, cooldown; those after it are
    // health, power, maximum health, maximum cooldown, enemy health, coin change. Health and power
    // swap places between the two groups.
    const TerrainCase cases[] = {
        {"SE_SoulLand", "no effect", 2, 5, 3, "E_Card", attackedBy(3), 2, 2, 5, 3, 10, 0},
        {"SE_NormalForest", "maximum cooldown +1", 2, 5, 3, "E_Card", none, 5, 2, 5, 4, 10, 0},
        {"SE_ShrubForest", "maximum cooldown +1", 2, 5, 3, "E_Card", none, 5, 2, 5, 4, 10, 0},
        {"SE_MuddyPath", "maximum cooldown +1", 2, 5, 3, "E_Card", none, 5, 2, 5, 4, 10, 0},
        {"SE_AppleForest", "heals 1 at the fight end", 2, 5, 3, "E_Card",
         [&](Scene& s) {
             // 5 - 2 = 3, then one fight end heals to 4. Without the damage first, the heal would
             // have no room below the maximum of 5 to show.
             damaged(2)(s);
             fightEnd();
         },
         4, 2, 5, 3, 10, 0},
        {"SE_BerryBrush", "heals 1 at the fight end", 2, 5, 3, "E_Card",
         [&](Scene& s) {
             // 5 - 2 = 3, and two fight ends bring it back to 5. A recovery lost at the first
             // fight end would leave 4.
             damaged(2)(s);
             fightEnd();
             fightEnd();  // the recovery survives fights on its cell
         },
         5, 2, 5, 3, 10, 0},
        {"SE_FireTree", "power +1", 2, 5, 3, "E_Card", none, 5, 3, 5, 3, 10, 0},
        {"SE_SwordShop", "power +1", 2, 5, 3, "E_Card", none, 5, 3, 5, 3, 10, 0},
        {"SE_GreenLake", "maximum health +1", 2, 5, 3, "E_Card", none, 6, 2, 6, 3, 10, 0},
        {"SE_ParasiticVine", "power +1 then 2 damage at the fight end", 2, 5, 3, "E_Card", fightEnds, 3, 3, 5, 3, 10, 0},
        {"SE_ParasiticVine", "the last 2 health: its death is dispatched at once, removed at the next check", 2, 2, 3,
         "E_Card",
         [this](Scene& s) {
             // The 2 damage takes the card from 2 to 0. It counts as dead from then on, but it is
             // destroyed only by checkDestroy, so both states are tested on either side of that
             // call.
             fightEnd();
             EXPECT_TRUE(s.card->isAlreadyDead());
             EXPECT_FALSE(s.card->isDestroyed());
             s.card->checkDestroy();
             EXPECT_TRUE(s.card->isDestroyed());
         },
         0, 3, 2, 3, 10, 0},
        {"SE_IcyTree", "silenced: attacks instead of its skill", 2, 5, 0, "E_Card", acts, 5, 2, 5, 0, 8, 0},
        {"SE_SlimeFarm", "silenced", 2, 5, 0, "E_Card", acts, 5, 2, 5, 0, 8, 0},
        {"SE_IcyPlat", "silenced", 2, 5, 0, "E_Card", acts, 5, 2, 5, 0, 8, 0},
        {"SE_AshForest", "attacks with 3 as it dies", 2, 1, 3, "E_Card", attackedBy(2), -1, 2, 1, 3, 7, 0},
        {"SE_IcyMountain", "2 damage after a skill turn", 2, 5, 0, "E_Card", acts, 3, 2, 5, 0, 10, 0},
        {"SE_IcyMountain", "nothing after an attack turn", 2, 5, 3, "E_Card", acts, 5, 2, 5, 3, 8, 0},
        {"SE_StoneMountain", "attacks with 1 after a skill turn", 2, 5, 0, "E_Card", acts, 5, 2, 5, 0, 9, 0},
        {"SE_WetlandHouse", "attacks with 1 before a skill turn", 2, 5, 0, "E_Card", acts, 5, 2, 5, 0, 9, 0},
        {"SE_LightMountain", "a group-1 card ignores the first damage of a fight", 2, 5, 3, "E_Card",
         [&](Scene& s) {
             // The fight start arms the protection: 3 is ignored, then 1 lands and leaves 4. The
             // second fight start arms it again, so the attack of 2 changes nothing and the health
             // stays 4, with two triggered messages in all.
             fightStart();
             damaged(3)(s);  // ignored, also without a card as source
             damaged(1)(s);
             fightStart();
             attackedBy(2)(s);  // ignored again in the next fight
         },
         4, 2, 5, 3, 10, 0, 2},
        {"SE_LightMountain", "a card of another group is not protected", 2, 5, 3, "E_Outsider",
         [&](Scene& s) {
             // The same opening as the row above, but the card is an E_Outsider: 5 - 3 = 2 and no
             // triggered message.
             fightStart();
             damaged(3)(s);
         },
         2, 2, 5, 3, 10, 0, 0},
        {"SE_CorrosiveValley", "damage from a card doubled", 2, 5, 3, "E_Card", attackedBy(2), 1, 2, 5, 3, 10, 0},
        {"SE_CorrosiveValley", "damage without a card not doubled", 2, 5, 3, "E_Card", damaged(2), 3, 2, 5, 3, 10, 0},
        {"SE_CorrosiveValley", "its side gains 1 coin when it dies", 2, 2, 3, "E_Card", attackedBy(1), 0, 2, 2, 3, 10, 1},
        {"SE_MountainCamp", "its side gains 1 coin at the fight end", 2, 5, 3, "E_Card", fightEnds, 5, 2, 5, 3, 10, 1, 1},
        {"SE_MuddyMarsh", "attack damage from a card -1", 2, 5, 3, "E_Card", attackedBy(3), 3, 2, 5, 3, 10, 0},
        {"SE_MuddyMarsh", "an attack of 0 becomes 1", 2, 5, 3, "E_Card", attackedBy(0), 4, 2, 5, 3, 10, 0},
        {"SE_MuddyMarsh", "skill damage from a card unchanged", 2, 5, 3, "E_Card",
         [](Scene& s) { s.card->Damage(s.enemy, DamageType::Skill, 3); }, 2, 2, 5, 3, 10, 0},
        {"SE_HighStoneTower", "an attack of 0 becomes 1", 2, 5, 3, "E_Card", attackedBy(0), 4, 2, 5, 3, 10, 0},
        {"SE_HighStoneTower", "damage it deals -1", 3, 5, 3, "E_Card",
         [](Scene& s) { s.card->Attack(s.enemy); }, 5, 3, 5, 3, 8, 0},
        {"SE_SideWall", "heals 1 before an attack above 2 lands", 2, 5, 3, "E_Card",
         [&](Scene& s) {
             // 5 - 2 = 3, the heal before the hit makes 4, and the attack of 3 leaves 1. Without
             // the heal it would end at 0.
             damaged(2)(s);
             attackedBy(3)(s);
         },
         1, 2, 5, 3, 10, 0},
        {"SE_SideWall", "no heal for an attack of 2", 2, 5, 3, "E_Card",
         [&](Scene& s) {
             // 5 - 2 = 3 and the attack of 2 leaves 1; a heal here would leave 2. The limit is
             // therefore above 2, not at 2.
             damaged(2)(s);
             attackedBy(2)(s);
         },
         1, 2, 5, 3, 10, 0},
        {"SE_FireLand", "burns after each turn, across fights", 0, 5, 3, "E_Card",
         [&](Scene& s) {
             // Two turns burn 1 each, 5 to 3. The fight end between them shows that the flame
             // stays on the card, and power 0 keeps the enemy at 10 although the card attacks.
             s.card->action();
             fightEnd();
             s.card->action();
         },
         3, 0, 5, 3, 10, 0},
        {"SE_FirePlat", "power +1 at each fight end", 2, 5, 3, "E_Card",
         [&](Scene& s) {
             fightEnd();
             fightEnd();
         },
         5, 4, 5, 3, 10, 0},
        {"SE_BadShop", "with 3 health its side pays nothing", 2, 3, 3, "E_Card",
         fightStarts, 3, 2, 3, 3, 10, 0, 1},
        {"SE_BadShop", "with 2 health its side pays 1 coin", 2, 2, 3, "E_Card",
         fightStarts, 2, 2, 2, 3, 10, -1, 1},
        {"SE_BadShop", "with 2 health and no coin the payment is skipped", 2, 2, 3, "E_Card",
         [this](Scene&) {
             // The loop gave 5 coins and compares with 5, so emptying the purse here reads as -5.
             // A payment made anyway would read as -6.
             g->coinManager->redCoin = 0;
             fightStart();
         },
         2, 2, 2, 3, 10, -5, 1},
        {"SE_ShopShip", "with 3 health power +1 at the fight end", 2, 3, 3, "E_Card", fightEnds, 3, 3, 3, 3, 10, 0},
        {"SE_ShopShip", "with 2 health nothing", 2, 2, 3, "E_Card", fightEnds, 2, 2, 2, 3, 10, 0},
        {"SE_Shadow", "every damage +1", 2, 5, 3, "E_Card", damaged(2), 2, 2, 5, 3, 10, 0},
        {"SE_Shelter", "at most 1 damage at a time", 2, 3, 3, "E_Card", attackedBy(10), 2, 2, 3, 3, 10, 0},
        {"SE_TravelBase", "the same shelter", 2, 3, 3, "E_Card", damaged(10), 2, 2, 3, 3, 10, 0},
        {"SE_Shelter", "a damage of 0 stays 0", 2, 3, 3, "E_Card", damaged(0), 3, 2, 3, 3, 10, 0},
        {"SE_Shelter", "a curse's +1 comes first, the cap after", 2, 3, 3, "E_Card",
         [](Scene& s) {
             // The order matters: 0 + 1 = 1 takes 3 to 2, then 5 + 1 = 6 is capped to 1 and leaves
             // 1. With the cap first, the second hit would deal 1 + 1 = 2 and leave 0.
             buffs::Buff::give<Curse>(s.card, -1);
             s.card->Damage(nullptr, DamageType::Skill, 0);
             s.card->Damage(nullptr, DamageType::Skill, 5);
         },
         1, 2, 3, 3, 10, 0},
        {"SE_CorrosiveValley", "a curse with a corrosive valley: (2 + 1) x 2", 2, 10, 3, "E_Card",
         [&](Scene& s) {
             // (2 + 1) x 2 = 6 leaves 4 of 10. Doubling before the curse would deal 2 x 2 + 1 = 5
             // and leave 5.
             buffs::Buff::give<Curse>(s.card, -1);
             attackedBy(2)(s);
         },
         4, 2, 10, 3, 10, 0},
        {"SE_CorrosiveValley", "the doubling comes before a shield absorbs: 2 x 2 - 3", 2, 10, 3, "E_Card",
         [&](Scene& s) {
             // The doubled hit of 4 loses 3 to the shield, so 1 lands and 9 remain. If the shield
             // absorbed first, it would swallow the whole attack of 2 and leave 10.
             buffs::Buff::give<Shield>(s.card, 3, 2);
             attackedBy(2)(s);
         },
         9, 2, 10, 3, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.terrain) + ": " + c.what);
        // Each row gets a fresh match. The test framework has already run SetUp once, so the
        // teardown comes first.
        TearDown();
        SetUp();
        // A known sum that leaves the side able to pay; the coin change at the end is measured
        // from this same 5.
        g->coinManager->redCoin = 5;
        lay(true, 1, 1, c.terrain);
        Scene s{place(true, 1, 1, c.power0, c.health0, c.cardClass, c.cooldown0), place(false, 1, 1, 2, 10)};
        ASSERT_NE(s.card, nullptr);
        const std::string id = s.card->getUniqueId();
        c.act(s);
        if (c.triggered >= 0) {
            EXPECT_EQ(count("triggered", id), c.triggered);
        }
        EXPECT_EQ(s.card->getcurrentHealth(), c.health);
        EXPECT_EQ(s.card->getcurrentPower(), c.power);
        EXPECT_EQ(s.card->getMaxHealth(), c.maxHealth);
        EXPECT_EQ(s.card->getMaxCooldown(), c.maxCooldown);
        EXPECT_EQ(s.enemy->getcurrentHealth(), c.enemyHealth);
        EXPECT_EQ(g->coinManager->redCoin - 5, c.coinDelta);
    }
}

TEST_F(TerrainTest, TerrainBuffsFollowTheCardFromCellToCell) {
    ServerGrid* tree = lay<SE_FireTree>(true, 1, 1);
    ServerGrid* shop = lay<SE_SwordShop>(true, 1, 2);
    ServerGrid* mirror = lay<SE_FireTree>(false, 1, 1);
    // The one buff is already on the cell while no card stands there; the card placed next becomes
    // its owner.
    ASSERT_EQ(tree->getBuffList().size(), 1u);
    E_Card* card = place(true, 1, 1, 2, 5);
    const std::string treeBuff = buffs::Buff::of(tree->getBuffList()[0].get())->uniqueId();
    EXPECT_EQ(card->getcurrentPower(), 3);
    EXPECT_EQ(tree->getBuffList()[0]->getOwner(), card);
    EXPECT_EQ(mirror->getBuffList()[0]->getOwner(), nullptr);  // the mirrored cell has buffs of its own
    E_Card* facing = place(false, 1, 1, 2, 5);
    EXPECT_EQ(facing->getcurrentPower(), 3);
    EXPECT_NE(sent("initBuff", facing->getUniqueId()).at(0).get("buffuuid"), treeBuff);
    // Drops the messages of the placing, so the counts below cover the move alone.
    clearSent();

    // The power stays 3 across the move because the tree's +1 is withdrawn as the shop's +1
    // arrives: 3 - 1 + 1. The messages and the count of PowerChange buffs confirm the exchange,
    // which the number alone would not.
    ASSERT_TRUE(shop->setMinor(card));
    EXPECT_EQ(card->getcurrentPower(), 3);
    EXPECT_EQ(count("disableBuff", treeBuff), 1);
    auto shopInit = sent("initBuff", card->getUniqueId());
    ASSERT_EQ(shopInit.size(), 1u);
    const std::string shopBuff = shopInit[0].get("buffuuid").value_or("");
    EXPECT_NE(shopBuff, treeBuff);
    EXPECT_EQ(countNamedOn(card, "PowerChange"), 1);

    // A second card on the first cell receives the same buff object with the same id.
    E_Card* next = place(true, 1, 1, 2, 5);
    EXPECT_EQ(sent("initBuff", next->getUniqueId()).at(0).get("buffuuid"), treeBuff);
    EXPECT_EQ(next->getcurrentPower(), 3);

    // Buffs given with the terrain survive fights; the card keeps them while it stays.
    fightEnd();
    EXPECT_EQ(card->getcurrentPower(), 3);
    // Replacing the terrain under a card takes the old buffs away and gives the new ones.
    clearSent();
    shop->setEnvironment(std::make_unique<SE_SoulLand>());
    EXPECT_EQ(card->getcurrentPower(), 2);
    EXPECT_EQ(count("createenvironment"), 1);
    EXPECT_EQ(sent("createenvironment").at(0).get("SE"), "SoulLand");
    EXPECT_EQ(count("initBuff"), 0);  // a terrain without effect gives nothing
}

TEST_F(TerrainTest, LookupByNameAndTheSecondFireLand) {
    auto plain = TerrainRegistry::getType("SE_FireLand");
    ASSERT_NE(plain, nullptr);
    // Two classes bear this name, one global and one in namespace server. The using directive
    // above makes both visible, so each use has to be qualified.
    EXPECT_NE(dynamic_cast<::SE_FireLand*>(plain.get()), nullptr);
    EXPECT_EQ(plain->getName(), "FireLand");
    EXPECT_EQ(TerrainRegistry::getType("server.SE_FireLand"), nullptr);
    EXPECT_EQ(TerrainRegistry::getType("SE_Nowhere"), nullptr);
    EXPECT_FALSE(TerrainRegistry::game()->contains("SE_Plain"));

    // Card skills lay the second fire land directly: the same burning, kept after fights.
    server::SE_FireLand kept;
    EXPECT_EQ(kept.A_cardID(), 22);
    EXPECT_EQ(kept.getName(), "FireLand");
    std::vector<std::shared_ptr<server::Buff>> list;
    kept.initBuff(list);
    ASSERT_EQ(list.size(), 1u);
    auto* flame = buffs::Buff::of(list[0].get());
    EXPECT_EQ(flame->name(), "Flame");
    EXPECT_EQ(flame->getKeepTime(), -1);
    EXPECT_EQ(flame->getTag(), BuffTag::Locked);
    EXPECT_TRUE(flame->getKeepWhenFinishFight());

    // The board draws its terrain by group through the registry.
    EffectsMatch::TearDown();
    // The seed must be set between the teardown and the new set-up to take effect on the next
    // match.
    seed = 9;
    EffectsMatch::SetUp();
    g->board->generateRandomEnvironmentUsingHugeEnv(2);
    for (ServerGrid* c : g->board->getAllGirds()) {
        ASSERT_NE(c->getEnvironment(), nullptr);
        EXPECT_GE(c->getEnvironment()->A_cardID(), 8);
        EXPECT_LE(c->getEnvironment()->A_cardID(), 14);
    }
}

TEST_F(TerrainTest, PineMountainHealsFromTheSeededStream) {
    // Plays 90 attack turns in a new match with that seed and returns one character per turn, +
    // for a heal and . for none, so that two runs can be compared turn by turn.
    auto heals = [this](uint64_t s) {
        EffectsMatch::TearDown();
        seed = s;
        EffectsMatch::SetUp();
        lay(true, 1, 1, "SE_PineMountain");
        E_Card* card = place(true, 1, 1, 0, 200);
        // Leaves 50 of 200 health, which gives the heals room below the maximum; at full health
        // they would not show.
        card->Damage(nullptr, DamageType::Skill, 150);
        std::string pattern;
        for (int turn = 0; turn < 90; ++turn) {
            const int before = card->getcurrentHealth();
            card->action();  // attack turns (cooldown 3, then ...)
            // Puts the cooldown back so that the next turn is an attack turn again; the healing
            // belongs to those turns.
            card->SetCooldown(3);
            pattern += card->getcurrentHealth() > before ? '+' : '.';
        }
        return pattern;
    };
    const std::string a = heals(21), b = heals(21), c = heals(22);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    const auto n = std::count(a.begin(), a.end(), '+');
    // The bounds lie 15 either side of the expected 50, a little over three standard deviations
    // (about 4.7 each), and the fixed seed makes the count repeatable.
    EXPECT_GT(n, 35);  // 5 in 9 of 90 is 50
    EXPECT_LT(n, 65);

    // No heal before a skill turn.
    EffectsMatch::TearDown();
    EffectsMatch::SetUp();
    lay(true, 1, 1, "SE_PineMountain");
    // Cooldown 0 makes the first turn a skill turn, and the count of 20 skills at the end proves
    // that none of the 20 turns was an attack.
    E_Card* caster = place(true, 1, 1, 0, 200, "E_Card", 0);
    caster->setSkillType("Cycle");
    caster->Damage(nullptr, DamageType::Skill, 150);
    for (int turn = 0; turn < 20; ++turn) caster->action();
    EXPECT_EQ(caster->getcurrentHealth(), 50);
    EXPECT_EQ(caster->skills, 20);
}

TEST_F(TerrainTest, GreenLakeBuffGrowsItsCardAtEachFightStart) {
    E_Card* card = place(true, 1, 1, 2, 5);
    auto lake = std::make_shared<GrrenLakeBuff>();
    // Without this the buff might not outlast the fight end below, where the card must still have
    // it although the gained health is gone: 5 + 1 + 1 = 7, then 5 again.
    lake->setKeepWhenFinishFight(true);
    lake->setOwner(card);
    fightStart();
    fightStart();
    EXPECT_EQ(card->getMaxHealth(), 7);
    fightEnd();  // the health changes are not kept
    EXPECT_EQ(card->getMaxHealth(), 5);
    EXPECT_TRUE(card->containsBuff("荷塘"));
}

TEST_F(TerrainTest, StoneMountainActsLastAndFirePlatReadsItsText) {
    lay(true, 1, 1, "SE_FirePlat");
    E_Card* card = place(true, 1, 1, 2, 5);
    auto init = sent("initBuff", card->getUniqueId());
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].get("buffdescription"), "每回合结束-1血");
    EXPECT_EQ(init[0].get("buffname"), "FirePlatBuff");

    // After a skill turn on the stone mountain, the extra hit comes after every other after-listener.
    struct Last : ActionListener<MinorActionEvent> {
        Minor* enemy;
        // Stays -1 if the listener never runs, which the check for 10 would then catch.
        int seen = -1;
        void onEventCallBack(MinorActionEvent&) override { seen = enemy->getcurrentHealth(); }
        int piority() const override { return -3; }
    } watch;
    lay(true, 1, 2, "SE_StoneMountain");
    E_Card* caster = place(true, 1, 2, 2, 5, "E_Card", 0);
    E_Card* enemy = place(false, 1, 2, 0, 10);
    watch.enemy = enemy;
    // The handler is given the address of a local object, so it is unregistered right after the
    // one turn it watches, before the object goes out of scope.
    g->handler->registerEvent<MinorActionEvent>(&watch);
    caster->action();
    g->handler->unregisterEvent<MinorActionEvent>(&watch);
    // The listener still sees 10 although its priority is -3, so the terrain's hit comes later
    // still; the 9 read afterwards shows that the hit did land.
    EXPECT_EQ(watch.seen, 10);
    EXPECT_EQ(enemy->getcurrentHealth(), 9);
}
