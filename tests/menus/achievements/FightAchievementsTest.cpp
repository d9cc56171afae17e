// The fight achievements counted from whole battles against the single-player server on a free port,
// played with the mouse: the damage taken by own cards, the damage dealt to enemy cards and the enemy
// cards killed advance their rows by exactly what the server's fight messages said, side by side (the
// side of each card as the server placed it).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "EndToEndFixture.h"
#include "core/EventCenter.h"
#include "data/GameDatabase.h"
#include "menus/achievements/AchieveController.h"
#include "menus/common/GetObject.h"
#include "menus/common/MenusCommonRegistry.h"

namespace menustest {
namespace {

class FightAchievements : public clienttest::BattleEndToEnd {
  protected:
    void SetUp() override {
        BattleEndToEnd::SetUp();
        registerMenusCommonClasses();
        ui().InitWindow<GetObject>();  // an unlock pays into the reward window
        registry = std::make_unique<client::AchieveController>();
        // What the server said, as it arrived (the socket's thread).
        EventCenter::Instance().AddEventListener<Message>(
            EventCenter::GAME_EVENT::RecieveMessage,
            Delegate<Message>::keyed(this, "heard", [this](Message m) { heard(m); }));
    }
    void TearDown() override {
        client::socket().close();
        registry.reset();
        BattleEndToEnd::TearDown();
    }
    void heard(const Message& m) {
        std::lock_guard<std::mutex> lk(said_);
        const std::string uuid = m.get("uuid").value_or("");
        if (m.getIdentity() == "Attach") own_[uuid] = m.getIsP1();
        if (m.getIdentity() != "Minor" || !own_.count(uuid)) return;
        const bool own = own_[uuid];
        if (m.get("type") == std::optional<std::string>("damaged"))
            (own ? damageTaken : damageDealt) += std::stoi(m.get("count").value_or("0"));
        if (m.get("type") == std::optional<std::string>("death")) ++(own ? ownDeaths : enemyDeaths);
    }
    // The achievement's count, as it stands and as it is stored.
    int progress(const std::string& name) const {
        for (int i = 1; i <= registry->count(); ++i)
            if (client::Achievement* a = registry->at(i); a && a->m_achievementsinfo().Name == name) {
                const auto stored = GameDatabase::LoadAchieveDataByID(i);
                EXPECT_TRUE(stored && stored->Data1 == a->m_achievedata().Data1) << name << ": not stored";
                return a->m_achievedata().Data1;
            }
        ADD_FAILURE() << "no achievement " << name;
        return -1;
    }

    std::unique_ptr<client::AchieveController> registry;
    std::mutex said_;
    std::map<std::string, bool> own_;  // by card, whether the server placed it on the player's side
    int damageTaken = 0, damageDealt = 0, ownDeaths = 0, enemyDeaths = 0;
};

// Students bought each round against the opponent's three kinds of card: both sides hit and lose
// cards. The highest tier of each family counts without reaching its threshold.
TEST_F(FightAchievements, DamageAndKillsAdvanceByWhatTheFightsSaid) {
    clienttest::Battle b;
    b.enemyLife = 3;
    b.deck = std::vector<std::string>(6, "I_ShiXiSheng");
    startBattle(b);
    playUntilTheEnd(true);
    ASSERT_TRUE(result()) << logText();
    drainQueue();  // every fight message shown

    std::lock_guard<std::mutex> lk(said_);
    ASSERT_GT(damageTaken, 0) << logText();
    ASSERT_GT(damageDealt, 0);
    ASSERT_GT(enemyDeaths, 0);
    EXPECT_EQ(progress("BeDamage_IV"), damageTaken);
    EXPECT_EQ(progress("Damage_IV"), damageDealt);
    EXPECT_EQ(progress("Kill_IV"), enemyDeaths) << "own cards lost: " << ownDeaths;
    EXPECT_EQ(progress("Kill_I"), std::min(enemyDeaths, 50));
}

}  // namespace
}  // namespace menustest
