/*
 * Checks how buffs join a card, merge with a namesake, wear off, get stripped and report
 * themselves to the players. The tests place cards in the fixture's small match, give them buffs
 * through setOwner or give, drive turns, damage or fight ends by hand, and then compare the card's
 * numbers, the handler's listener counts or the messages P1 recorded. The buff already on the card
 * is called the host and the one given second the donor; after a merge the host carries the effect
 * and the donor has no owner. Recorded messages pile up until clearSent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "EffectsMatch.h"
#include "server/ActionController.h"
#include "server/IdPool.h"
#include "server/ServerDeckPool.h"
#include "server/buffs/CooldownMaxChange.h"
#include "server/buffs/Curse.h"
#include "server/buffs/Flame.h"
#include "server/buffs/HealerPower.h"
#include "server/buffs/HealthChange.h"
#include "server/buffs/PowerChange.h"
#include "server/buffs/RecoverEveryRound.h"
#include "server/buffs/Shield.h"
#include "server/buffs/Silenced.h"
#include "server/buffs/Stunned.h"

using namespace server;
using effects_test::E_Card;
using BuffPtr = std::shared_ptr<buffs::Buff>;

namespace {

// Each comparison adds 0 or 1, so a merged pair counts as 1 and a pair that stands apart as 2.
int countNamed(const Minor* m, const std::string& name) {
    int n = 0;
    for (const auto& b : m->getBuffList()) n += b->name() == name;
    return n;
}

// Returns the base pointer, so that buffs of different kinds fit the same table column. T has to
// be spelled out by the caller, while the constructor's arguments are deduced and taken by value.
template <class T, class... A>
BuffPtr make(A... a) {
    return std::make_shared<T>(a...);
}
// The flag is set before the buff gets an owner, because it takes part in the decision whether
// power and health changes merge.
BuffPtr kept(BuffPtr b) {
    b->setKeepWhenFinishFight(true);
    return b;
}

struct MergeCase {
    const char* what;
    // Factories rather than finished buffs: a case builds its own pair only when its turn comes,
    // after the card has been tuned.
    std::function<BuffPtr()> host, donor;
    bool merged;
    // A value of -1 means no limit. In the flame and stun cases it wins over a number of turns,
    // whichever of the two buffs brings it.
    int keepTime;  // the host's turns left after the merge
    BuffTag tag;   // the host's tag after the merge
    bool keptAfterFight;
    int power, maxHealth, maxCooldown;  // the card's numbers after the merge (from 2, 5, 3)
    // After the donor is disabled again: whether the host is still enabled, and the card's power.
    bool hostAfterDonorGone;
    int powerAfterDonorGone;
};

}  // namespace

class BuffTest : public effects_test::EffectsMatch {};

// A merge shows three outcomes here: flame turns add up (1 + 2 = 3), a shield takes over the
// donor's amount, and power or health changes sum. Summing needs the same tag and the same keep
// flag on both buffs, while a flame merges across tags and passes its lock on to the host.
TEST_F(BuffTest, NamesakesMergeByAddingReplacingSummingOrNever) {
    const MergeCase cases[] = {
        {"flame adds turns", [] { return make<Flame>(1, BuffTag::Negative); },
         [] { return make<Flame>(2, BuffTag::Negative); }, true, 3, BuffTag::Negative, true, 2, 5, 3, false,
         2},
        {"an unlimited locked flame makes the host unlimited and locked",
         [] { return make<Flame>(2, BuffTag::Negative); }, [] { return make<Flame>(-1, BuffTag::Locked); },
         true, -1, BuffTag::Locked, true, 2, 5, 3, false, 2},
        {"an unlimited host stays unlimited", [] { return make<Stunned>(); },
         [] {
             // The constructor makes an unlimited stun, so the two turns are set afterwards.
             // Merged into an unlimited host, they must not shorten it.
             auto s = make<Stunned>();
             s->setKeepTime(2);
             return s;
         },
         true, -1, BuffTag::Negative, false, 2, 5, 3, false, 2},
        {"silence adds, and a kept donor keeps the host", [] { return make<Silenced>(BuffTag::Negative); },
         [] { return kept(make<Silenced>(BuffTag::Negative)); }, true, -1, BuffTag::Negative, true, 2, 5, 3,
         false, 2},
        {"shield replaces its amount and keeps the longer duration", [] { return make<Shield>(5, 2); },
         [] { return make<Shield>(3, 4); }, true, 4, BuffTag::Positive, false, 2, 5, 3, false, 2},
        {"power changes of equal kind sum", [] { return kept(make<PowerChange>(1, BuffTag::Positive)); },
         [] { return kept(make<PowerChange>(1, BuffTag::Positive)); }, true, -1, BuffTag::Positive, true, 4,
         5, 3, true, 3},
        {"power changes with other keep flags stand apart",
         [] { return kept(make<PowerChange>(1, BuffTag::Positive)); },
         [] { return make<PowerChange>(1, BuffTag::Positive); }, false, -1, BuffTag::Positive, true, 4, 5, 3,
         true, 3},
        {"power changes with other tags stand apart", [] { return make<PowerChange>(1, BuffTag::Positive); },
         [] { return make<PowerChange>(1, BuffTag::Locked); }, false, -1, BuffTag::Positive, false, 4, 5, 3,
         true, 3},
        {"health changes of equal kind sum", [] { return make<HealthChange>(1, BuffTag::Positive); },
         [] { return make<HealthChange>(2, BuffTag::Positive); }, true, -1, BuffTag::Positive, false, 2, 8, 3,
         true, 2},
        {"health changes with other keep flags stand apart",
         [] { return make<HealthChange>(1, BuffTag::Positive); },
         [] { return kept(make<HealthChange>(1, BuffTag::Positive)); }, false, -1, BuffTag::Positive, false,
         2, 7, 3, true, 2},
        {"cooldown changes never merge", [] { return make<CooldownMaxChange>(1, BuffTag::Locked); },
         [] { return make<CooldownMaxChange>(1, BuffTag::Locked); }, false, -1, BuffTag::Locked, false, 2, 5,
         5, true, 2},
        {"curses never merge", [] { return make<Curse>(-1); }, [] { return make<Curse>(2); }, false, -1,
         BuffTag::Negative, false, 2, 5, 3, true, 2},
        {"recoveries never merge", [] { return make<RecoverEveryRound>(1); },
         [] { return make<RecoverEveryRound>(1); }, false, -1, BuffTag::Positive, false, 2, 5, 3, true, 2},
        {"healer powers never merge", [] { return make<HealerPower>(); }, [] { return make<HealerPower>(); },
         false, -1, BuffTag::Neutral, false, 2, 5, 3, true, 2},
    };
    int x = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++x;
        // Walks the nine cells in order: x = 1 gives (1, 1), x = 4 gives (2, 1) and x = 9 gives
        // (3, 3).
        E_Card* card = place(true, (x - 1) / 3 % 3 + 1, (x - 1) % 3 + 1);
        if (x == 9) x = 0;  // reuse the cells: the table is longer than one board
        card->tune(2, 5, 3);
        BuffPtr host = c.host(), donor = c.donor();
        const std::string name = host->name();
        host->setOwner(card);
        // Drops the host's own initBuff message, which carries the same card id and would
        // otherwise be counted together with the donor's.
        clearSent();
        donor->setOwner(card);
        EXPECT_EQ(donor->isMerged(), c.merged);
        EXPECT_EQ(countNamed(card, name), c.merged ? 1 : 2);
        EXPECT_EQ(count("initBuff", card->getUniqueId()), c.merged ? 0 : 1);
        EXPECT_EQ(donor->getOwner(), c.merged ? nullptr : card);
        EXPECT_EQ(host->getKeepTime(), c.keepTime);
        EXPECT_EQ(host->getTag(), c.tag);
        EXPECT_EQ(host->getKeepWhenFinishFight(), c.keptAfterFight);
        EXPECT_EQ(card->getcurrentPower(), c.power);
        EXPECT_EQ(card->getMaxHealth(), c.maxHealth);
        EXPECT_EQ(card->getMaxCooldown(), c.maxCooldown);

        // Disabling works on a merged donor too, although it has no owner. A flame host of 1 + 2
        // turns then ends outright instead of dropping back to 1, while a summed power change
        // gives up only the donor's share, from 4 to 3.
        donor->disableBuff();
        EXPECT_EQ(host->getOwner() != nullptr, c.hostAfterDonorGone);
        EXPECT_EQ(card->getcurrentPower(), c.powerAfterDonorGone);
        // Empties the cell for the later row that lands on it after x has wrapped.
        g->minorPool->DestroySpecificCard(card);
    }
}

// The donor's 3 has replaced the host's 5 instead of adding to it, so taking the donor's share
// back leaves nothing, and a shield at zero has to leave the card.
TEST_F(BuffTest, ShieldSpentByADonorIsDisabled) {
    E_Card* card = place(true, 1, 1);
    auto host = buffs::Buff::give<Shield>(card, 5, 2);
    auto donor = buffs::Buff::give<Shield>(card, 3, 2);
    ASSERT_TRUE(donor->isMerged());
    EXPECT_EQ(host->getAmount(), 3);
    donor->disableBuff();  // 3 - 3 = 0 left
    EXPECT_EQ(host->getOwner(), nullptr);
    EXPECT_FALSE(card->containsBuff("Shield"));
}

TEST_F(BuffTest, DurationsCountTheOwnersTurns) {
    E_Card* card = place(true, 1, 1, 0, 10);
    buffs::Buff::give<Flame>(card, 1, BuffTag::Negative);
    auto donor = buffs::Buff::give<Flame>(card, 2, BuffTag::Negative);
    ASSERT_TRUE(donor->isMerged());
    // The id is read from the buff found on the card, which is the host. The donor merged away, so
    // the disable message has to be looked up under the host's id.
    const std::string flameId = buffs::Buff::of(card->getBuff("Flame"))->uniqueId();
    // Two turns more than the flame lasts, so a flame that burnt on would push health below 10 - 3
    // = 7.
    for (int turn = 0; turn < 5; ++turn) card->action();
    EXPECT_EQ(card->getcurrentHealth(), 7);  // burnt for 3 turns
    EXPECT_EQ(count("disableBuff", flameId), 1);
    EXPECT_FALSE(card->containsBuff("Flame"));

    // A stun of two turns cancels two turns (the cooldown still counts down) and then ends.
    E_Card* stunned = place(true, 1, 2, 0, 10);
    auto stun = std::make_shared<Stunned>();
    stun->setKeepTime(2);
    stun->setOwner(stunned);
    // The cooldown of 3 falls to 2, 1 and 0 over these turns, the first two of them stunned. The
    // skill comes due on the fourth turn, so the counter is still 0 here and reaches 1 with the
    // next action.
    for (int turn = 0; turn < 3; ++turn) stunned->action();
    EXPECT_FALSE(stunned->containsBuff("Stunned"));
    EXPECT_EQ(stunned->getcooldownCount(), 0);
    EXPECT_EQ(stunned->skills, 0);
    stunned->action();
    EXPECT_EQ(stunned->skills, 1);

    // A buff with one turn is gone before the after phase of its owner's finish event.
    struct Watch : ActionListener<MinorActionFinishEvent> {
        Minor* card;
        // Starts as true, so the test also fails if the listener is never called for this card.
        bool sawBuff = true;
        void onEventCallBack(MinorActionFinishEvent& e) override {
            if (e.getMinor() == card) sawBuff = card->containsBuff("Curse");
        }
        int piority() const override { return 0; }
    } watch;
    E_Card* cursed = place(true, 1, 3, 0, 10);
    watch.card = cursed;
    g->handler->registerEvent<MinorActionFinishEvent>(&watch);
    buffs::Buff::give<Curse>(cursed, 1);
    cursed->action();
    EXPECT_FALSE(watch.sawBuff);
    // The listener lives on the stack and the handler was given its address, so it has to be taken
    // out before the test returns and TearDown destroys the game.
    g->handler->unregisterEvent<MinorActionFinishEvent>(&watch);
}

// Power starts at 2 + 2 + 1 - 1 = 4 and ends at 2 - 1 = 1, because the +2 and the bonus leave and
// the kept -1 stays. Health falls from 5 to 3 by the damage and comes back to 4 by the recovery;
// the flame costs nothing at a fight end, since it burns on the owner's turns.
TEST_F(BuffTest, UnkeptBuffsEndWithTheFight) {
    E_Card* card = place(true, 1, 1, 2, 5);
    card->Damage(nullptr, DamageType::Skill, 2);
    auto fightOnly = buffs::Buff::give<PowerChange>(card, 2, BuffTag::Positive);
    auto keptOne = std::make_shared<PowerChange>(-1, BuffTag::Negative);
    keptOne->setKeepWhenFinishFight(true);
    keptOne->setOwner(card);
    buffs::Buff::give<RecoverEveryRound>(card, 1);  // not kept, but heals before it goes
    auto flame = buffs::Buff::give<Flame>(card, -1, BuffTag::Negative);
    auto bonus = std::dynamic_pointer_cast<buffs::Buff>(makePassPowerBonus(*g));
    g->retain(bonus);
    bonus->setOwner(card);
    EXPECT_EQ(bonus->getTag(), BuffTag::Locked);
    EXPECT_EQ(card->getcurrentPower(), 2 + 2 + 1 - 1);

    fightEnd();
    EXPECT_EQ(card->getcurrentHealth(), 4);
    EXPECT_EQ(fightOnly->getOwner(), nullptr);
    EXPECT_EQ(bonus->getOwner(), nullptr);
    EXPECT_FALSE(card->containsBuff("RecoverEveryRound"));
    EXPECT_EQ(keptOne->getOwner(), card);
    EXPECT_EQ(flame->getOwner(), card);  // a flame survives fights
    EXPECT_EQ(card->getcurrentPower(), 1);
    // Only the survivors' fight-end listeners are left, and they stay for the next fight.
    EXPECT_EQ(g->handler->count<FightFinishEvent>(), 2u);
    fightEnd(2);
    EXPECT_EQ(keptOne->getOwner(), card);
    EXPECT_EQ(g->handler->count<FightFinishEvent>(), 2u);

    // A buff re-enabled after its fight ended gets a new fight-end listener and keeps its id.
    const std::string id = fightOnly->uniqueId();
    fightOnly->setOwner(card);
    EXPECT_EQ(g->handler->count<FightFinishEvent>(), 3u);
    // One message comes from the first gift and one from the return, and both are found under the
    // same id.
    EXPECT_EQ(sent("initBuff", id).size(), 2u);
}

// Of the three tags tried, clearBuff spares only Locked. The tag that counts is the one the buff
// has at that moment, so a host that took over a lock by merging is spared as well.
TEST_F(BuffTest, LockedBuffsCannotBeStripped) {
    E_Card* card = place(true, 1, 1);
    auto locked = buffs::Buff::give<Silenced>(card, BuffTag::Locked);
    auto negative = buffs::Buff::give<Curse>(card, -1);
    auto positive = buffs::Buff::give<PowerChange>(card, 1, BuffTag::Positive);
    for (const auto& b : std::vector<BuffPtr>{locked, negative, positive}) b->clearBuff();
    EXPECT_EQ(locked->getOwner(), card);
    EXPECT_EQ(negative->getOwner(), nullptr);
    EXPECT_EQ(positive->getOwner(), nullptr);

    // A locked flame merged into a negative one locks the host.
    auto burn = buffs::Buff::give<Flame>(card, 2, BuffTag::Negative);
    buffs::Buff::give<Flame>(card, -1, BuffTag::Locked);
    burn->clearBuff();
    EXPECT_TRUE(card->containsBuff("Flame"));
}

TEST_F(BuffTest, MessagesToBothPlayers) {
    E_Card* card = place(true, 1, 1);
    clearSent();
    auto flame = buffs::Buff::give<Flame>(card, 2, BuffTag::Negative);
    auto init = sent("initBuff");
    ASSERT_EQ(init.size(), 1u);
    // The whole text is compared, which fixes the order of the fields. The card's id goes under
    // uuid and the buff's own under buffuuid, and the description names the duration of 2.
    EXPECT_EQ(init[0].ToString(), "Minor|type:initBuff,buffname:Flame,uuid:" + card->getUniqueId() +
                                      ",buffuuid:" + flame->uniqueId() +
                                      ",buffdisplay:燃烧,buffdescription:行动后-1血，持续2次$");
    EXPECT_EQ(p2->received.size(), p1->received.size());
    // stoi throws if the id does not begin with a number, so this line already fails the test for
    // an id of another form.
    const int id = std::stoi(flame->uniqueId());
    EXPECT_GE(id, 1000);
    EXPECT_LE(id, 9998);

    card->action();
    EXPECT_EQ(count("triggerBuff", flame->uniqueId()), 1);
    flame->disableBuff();
    flame->disableBuff();  // no longer enabled: nothing more
    flame->setOwner(nullptr);
    EXPECT_EQ(count("disableBuff", flame->uniqueId()), 1);

    // Ids are unique among the buffs of the match.
    std::set<std::string> ids;
    // Curses never merge, so fifty gifts leave fifty separate buffs whose ids can be compared. A
    // merging kind would fold into a single host.
    for (int i = 0; i < 50; ++i) ids.insert(buffs::Buff::give<Curse>(card, -1)->uniqueId());
    EXPECT_EQ(ids.size(), 50u);
}

TEST_F(BuffTest, GeneralBuffEffects) {
    // Shield: 5 against 3 leaves 2; the next 3 does 1 and spends it; also damage from a card.
    E_Card* shielded = place(true, 1, 1, 0, 10);
    E_Card* enemy = place(false, 1, 1, 3, 10);
    auto shield = buffs::Buff::give<Shield>(shielded, 5, 2);
    enemy->Attack(shielded);
    EXPECT_EQ(shielded->getcurrentHealth(), 10);
    EXPECT_EQ(shield->getAmount(), 2);
    shielded->Damage(nullptr, DamageType::Skill, 3);
    EXPECT_EQ(shielded->getcurrentHealth(), 9);
    EXPECT_EQ(shield->getOwner(), nullptr);

    // Curse: +1 on every damage.
    buffs::Buff::give<Curse>(shielded, -1);
    // Damage of zero still counts as damage, so the curse alone takes health from 9 to 8.
    shielded->Damage(nullptr, DamageType::Buff, 0);
    EXPECT_EQ(shielded->getcurrentHealth(), 8);

    // Silence: a card whose turn would be its skill attacks instead; the silence fires on every turn,
    // while a stun cancels the turn without firing.
    E_Card* silenced = place(true, 1, 2, 1, 10);
    // A cooldown of 0 makes the skill due on the very first turn. With the default of 3, two turns
    // would pass without a skill even if silence did nothing.
    silenced->tune(1, 10, 0);
    auto silence = buffs::Buff::give<Silenced>(silenced, BuffTag::Negative);
    silenced->action();
    silenced->action();
    EXPECT_EQ(silenced->skills, 0);
    // Two attacks of power 1 take the enemy from 10 to 8, which shows that the silenced turns were
    // used and not lost.
    EXPECT_EQ(enemy->getcurrentHealth(), 8);
    EXPECT_EQ(count("triggerBuff", silence->uniqueId()), 2);
    auto stun = buffs::Buff::give<Stunned>(silenced);
    silenced->action();
    EXPECT_EQ(enemy->getcurrentHealth(), 8);
    EXPECT_EQ(count("triggerBuff", stun->uniqueId()), 0);
    stun->disableBuff();

    // A group-limited power change does nothing to a card of another group but still reports.
    E_Card* outsider = place(true, 1, 3, 2, 5, "E_Outsider");
    clearSent();
    // The amount is 3 and the group limit is 1, while E_Outsider belongs to group 2.
    auto limited = buffs::Buff::give<PowerChange>(outsider, 3, 1, BuffTag::Positive);
    EXPECT_EQ(outsider->getcurrentPower(), 2);
    limited->disableBuff();
    EXPECT_EQ(outsider->getcurrentPower(), 2);
    EXPECT_EQ(count("initBuff"), 1);
    EXPECT_EQ(count("disableBuff"), 1);

    // A cooldown change does nothing to a card whose cooldown cannot change.
    E_Card* fixed = place(true, 2, 1);
    fixed->tune(2, 5, -1);
    buffs::Buff::give<CooldownMaxChange>(fixed, 1, BuffTag::Locked);
    // Plain addition would turn the marker -1 into a cooldown of 0.
    EXPECT_EQ(fixed->getMaxCooldown(), -1);

    // Healer power: each heal gives a kept +1 power (merging into one); the power itself ends with the fight.
    E_Card* healed = place(true, 2, 2, 1, 5);
    healed->Damage(nullptr, DamageType::Skill, 3);
    auto healer = buffs::Buff::give<HealerPower>(healed);
    healed->Heal(1);
    healed->Heal(1);
    // Health stands at 5 - 3 + 1 + 1 = 4 of 5, so there is still room to heal and it is the amount
    // of zero that withholds the power. Power stays at 1 + 1 + 1 = 3.
    healed->Heal(0);  // nothing healed: no power
    EXPECT_EQ(healed->getcurrentPower(), 3);
    EXPECT_EQ(countNamed(healed, "PowerChange"), 1);
    fightEnd();
    EXPECT_EQ(healer->getOwner(), nullptr);
    EXPECT_EQ(healed->getcurrentPower(), 3);
}

// Neither an unlimited duration nor the Locked tag holds a buff on a destroyed card. The listener
// counts have to reach zero, since a listener left behind would go on reacting for a card that is
// gone.
TEST_F(BuffTest, DestroyedCardLetsGoOfItsBuffs) {
    E_Card* card = place(true, 1, 1);
    auto curse = buffs::Buff::give<Curse>(card, -1);
    auto flame = buffs::Buff::give<Flame>(card, -1, BuffTag::Locked);
    g->minorPool->DestroySpecificCard(card);
    EXPECT_EQ(curse->getOwner(), nullptr);
    EXPECT_EQ(flame->getOwner(), nullptr);
    EXPECT_EQ(g->handler->count<FightFinishEvent>(), 0u);
    EXPECT_EQ(g->handler->count<MinorDamagedEvent>(), 0u);
}

TEST_F(BuffTest, TextsAvoidTheProtocolsSeparatorsAndNamesAreListed) {
    E_Card* card = place(true, 1, 1);
    // The second flame merges into the first on this card, so its texts are read while it has no
    // owner.
    std::vector<BuffPtr> all = {make<Flame>(-1, BuffTag::Locked),
                                make<Flame>(3, BuffTag::Negative),
                                make<Shield>(4, 2),
                                make<Silenced>(BuffTag::Locked),
                                make<Stunned>(),
                                make<PowerChange>(-2, BuffTag::Negative),
                                make<HealthChange>(1, BuffTag::Positive),
                                make<CooldownMaxChange>(1, BuffTag::Locked),
                                make<RecoverEveryRound>(1),
                                make<Curse>(-1),
                                make<HealerPower>()};
    const auto listed = effects_test::listedBuffNames();
    for (const auto& b : all) {
        b->setOwner(card);
        effects_test::expectSafeAndListed(*b, listed);
    }
}

// The id is drawn in setOwner and not in the constructor: make_shared succeeds with the pool
// empty, and only the gift throws. A failed gift must leave no owner, no entry in the card's list
// and no change of power.
TEST_F(BuffTest, AUsedUpIdRangeFailsTheGiftAndChangesNothing) {
    E_Card* card = place(true, 1, 1);
    engine::Random r(3);
    // Keeps the ids drawn here, because the pool is not reached through this match and exactly
    // these have to go back into it.
    std::vector<int> taken;
    while (IdPool::buffs().freeCount() > 0) taken.push_back(IdPool::buffs().acquire(r));
    auto power = std::make_shared<PowerChange>(1, BuffTag::Positive);
    EXPECT_THROW(power->setOwner(card), IdRangeExhausted);
    EXPECT_EQ(power->getOwner(), nullptr);
    EXPECT_TRUE(card->getBuffList().empty());
    EXPECT_EQ(card->getcurrentPower(), 2);
    // Without this the next setOwner would throw again. With ids free, the same buff object can be
    // given after all and raises power from 2 to 3.
    for (int id : taken) IdPool::buffs().release(id);
    power->setOwner(card);
    EXPECT_EQ(card->getcurrentPower(), 3);
}
