#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"

namespace server {
struct The_Yue {};
}  // namespace server

class GameDatabaseTest : public ::testing::Test {
protected:
    TempDataFolder data;
};

TEST_F(GameDatabaseTest, CardLookups) {
    auto yue = GameDatabase::LoadMinor(50);
    ASSERT_TRUE(yue);
    EXPECT_EQ(yue->Name(), "The_Yue");
    EXPECT_EQ(GameDatabase::LoadMinor("The_Yue")->ChessID(), 50);
    EXPECT_EQ(GameDatabase::LoadMinor<server::The_Yue>()->ChessID(), 50);
    EXPECT_EQ(GameDatabase::LoadMinorType(49), "Lv1_5_HeiAnFengBao");

    EXPECT_EQ(GameDatabase::LoadMinor(48), nullptr);
    EXPECT_EQ(GameDatabase::LoadMinor("NoSuchCard"), nullptr);
    EXPECT_THROW(GameDatabase::LoadMinorType(48), sqlite::Error);

    EXPECT_EQ(GameDatabase::LoadMinors().size(), 71u);
    for (auto& m : GameDatabase::LoadMinors("Classic")) EXPECT_EQ(m->Source(), "Classic");
    EXPECT_TRUE(GameDatabase::LoadMinors("Nothing").empty());
}

TEST_F(GameDatabaseTest, GroupsSkillsAndTerrains) {
    EXPECT_EQ(GameDatabase::LoadGroup(1).Display, "清耀城");
    EXPECT_THROW(GameDatabase::LoadGroup(99), sqlite::Error);

    auto skill = GameDatabase::LoadSkill("I_ShiXiMuShi");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->UseTime, 5);
    EXPECT_FALSE(GameDatabase::LoadSkill("The_White"));
    EXPECT_FALSE(GameDatabase::LoadSoldCards().empty());

    EXPECT_EQ(GameDatabase::LoadSmallEnv(0).Name, "SoulLand");
    EXPECT_THROW(GameDatabase::LoadSmallEnv(37), sqlite::Error);
    for (int g = 1; g <= 6; ++g) {
        auto rows = GameDatabase::LoadSmallEnvUsingHugeEnv(g);
        EXPECT_FALSE(rows.empty()) << g;
        for (auto& e : rows) EXPECT_EQ(e.InGroup, g);
    }
    EXPECT_TRUE(GameDatabase::LoadSmallEnvUsingHugeEnv(7).empty());
    EXPECT_EQ(GameDatabase::LoadAllSmallEnv().size(), 37u);
    EXPECT_THROW(GameDatabase::LoadHugeEnv(99), sqlite::Error);
}

TEST_F(GameDatabaseTest, TwoThreadsOnOneConnectionReadWholeLists) {
    std::atomic<int> bad{0};
    auto work = [&] {
        for (int i = 0; i < 50; ++i) {
            if (GameDatabase::LoadMinors().size() != 71u) ++bad;
            if (!GameDatabase::LoadMinor(1 + i % 40)) ++bad;
            GameDatabase::gainCard(1);
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(bad.load(), 0);
    int owned = 0;
    for (auto& o : GameDatabase::LoadCards())
        if (o.cardID == 1) owned = o.amount;
    EXPECT_EQ(owned, 3 + 100);
}
