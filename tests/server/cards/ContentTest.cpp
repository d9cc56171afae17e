// The shipped card rows against the registered card classes: id, name, tier as Level, no cooldown
// where there is no skill, and the hero skill rows against the rules' use limits.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CardMatch.h"
#include "data/ContentCheck.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"
#include "server/CardRegistry.h"
#include "server/Minor.h"
#include "server/cards/I_FuZhouShangFan.h"
#include "server/cards/I_ShiXiMuShi.h"
#include "server/cards/The_Light.h"
#include "server/cards/The_Mang.h"
#include "server/cards/The_Rui.h"

namespace {

// Card classes whose skill does nothing: their rows carry cooldown -1 (it cannot change, and the
// display hides it). Add the skill-less classes of further families here.
const std::set<std::string> kWithoutSkill = {
    "I_DiJieShiZhe",
    "I_JinGuLingHun",
    "I_HuoHuaFaZhang",
    "I_WeiXiuGongJiang",
    "I_ShuangRenCiKe",
    "II_LingHunShouJiZhe",
    "II_TanSuoZhe",
    "II_DaKuaiTou",
    "The_Light",
    "The_Xun",
    "The_Yue",
    // Tiers III to V and the story-level cards
    "III_WuDuWaWa",
    "III_ShiKongZhanShi",
    "III_ChongNengJiQiRen",
    "III_AnYingGuanChaZhe",
    "III_FangYuZhe",
    "IV_GuangMingZhiHuiGuan",
    "IV_HuoZhiJingLing",
    "IV_ZhiXuGuanLiYuan",
    "V_GuangMingZhiShen",
    "V_SiWangZhiShen",
    "Lv2_2_NengLiangFengBao",
    "Lv2_4_ShuiJiaoDeShouWei",
};

// The families whose skill-less classes the list above holds completely: heroes, tiers I and II.
bool skillsListed(const std::string& cls) {
    const int tier = cardtest::tierOf(cls);
    return tier == 1 || tier == 2 || cls.rfind("The_", 0) == 0;
}

std::vector<std::pair<std::string, int>> registered() {
    std::vector<std::pair<std::string, int>> out;
    auto registry = server::CardRegistry::game();
    for (const auto& name : registry->names()) out.emplace_back(name, registry->create(name)->A_cardID());
    return out;
}

TEST(CardContent, EveryRegisteredClassHasItsRow) {
    TempDataFolder data;
    const auto classes = registered();
    auto problems = contentcheck::cardsAgainst(classes);
    // Until every card class is registered, rows of classes not yet written are no fault of these.
    if (classes.size() < GameDatabase::LoadMinors().size())
        problems.erase(
            std::remove_if(problems.begin(), problems.end(),
                           [](const std::string& p) { return p.find("has no class") != std::string::npos; }),
            problems.end());
    EXPECT_THAT(problems, ::testing::IsEmpty());
    for (const auto& [name, id] : classes) {
        auto row = GameDatabase::LoadMinor(id);
        ASSERT_TRUE(row) << name;
        if (int tier = cardtest::tierOf(name)) {
            EXPECT_EQ(row->Level(), tier) << name;
        }
        if (kWithoutSkill.count(name)) {
            EXPECT_EQ(row->Cooldown(), -1) << name;
        } else if (skillsListed(name)) {
            EXPECT_GE(row->Cooldown(), 0) << name << " has a skill";
        }
        EXPECT_EQ(GameDatabase::LoadGroup(row->InGroup()).ID, row->InGroup()) << name;
    }
}

TEST(CardContent, HeroSkillRowsCarryTheRulesLimits) {
    TempDataFolder data;
    struct Hero {
        const char* name;
        const char* kind;  // "Target", "Global" or "" for passive
        int uses;
    };
    const Hero heroes[] = {
        {"I_ShiXiMuShi", "Target", server::I_ShiXiMuShi::kHeroUses},
        {"I_FuZhouShangFan", "Target", server::I_FuZhouShangFan::kHeroUses},
        {"The_Light", "Target", server::The_Light::kHeroUses},
        {"The_Mang", "Target", server::The_Mang::kHeroUses},
        {"The_Rui", "Target", server::The_Rui::kHeroUses},
        {"The_Yue", "Global", -1},
        {"I_DiJieShiZhe", "", 0},
        {"The_Xun", "", 0},
        {"The_Nancy", "", 0},
    };
    for (const auto& h : heroes) {
        auto row = GameDatabase::LoadSkill(h.name);
        ASSERT_TRUE(row) << h.name;
        EXPECT_TRUE(GameDatabase::LoadMinor(h.name)) << h.name;
        if (*h.kind) {
            EXPECT_EQ(row->SkillType, h.kind) << h.name;
        } else {
            EXPECT_TRUE(row->SkillType != "Target" && row->SkillType != "Global") << h.name;
        }
        if (h.uses > 0) {
            EXPECT_EQ(row->UseTime, h.uses) << h.name;
        } else if (h.uses < 0) {
            EXPECT_GT(row->UseTime, 0) << h.name << ": unlimited, shown with a large count";
        }
    }
    for (const char* none :
         {"The_White", "The_WhiteX", "The_Elin", "The_Elin_YueGuangMoDian", "The_Elin_ShengGuangMoDian"})
        EXPECT_FALSE(GameDatabase::LoadSkill(none)) << none << " has no hero power";
}

TEST(CardContent, NumbersTheRulesRelyOn) {
    TempDataFolder data;
    // Two of these making each other act are also bounded by a guard; a long cooldown keeps it rare.
    EXPECT_GE(GameDatabase::LoadMinor("The_Rui")->Cooldown(), 3);
    EXPECT_EQ(GameDatabase::LoadMinor("The_Elin_YueGuangMoDian")->Cooldown(), 0);
    EXPECT_EQ(GameDatabase::LoadMinor("The_Yue")->Health(), 6);
}

}  // namespace
