// The shipped database files: ids and names the game's classes rely on, and the numbers the story
// levels' tutorials need.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "data/ContentCheck.h"
#include "data/DeckMinorInfo.h"
#include "data/FileMgr.h"
#include "data/GameDatabase.h"
#include "data/TempDataFolder.h"

using ::testing::IsEmpty;

namespace {

// Every card class and the id it reports.
const std::vector<std::pair<std::string, int>> kCards = {
    {"The_Elin", 56},
    {"The_Elin_YueGuangMoDian", 57},
    {"The_Elin_ShengGuangMoDian", 58},
    {"The_White", 41},
    {"The_Light", 42},
    {"The_Xun", 43},
    {"The_WhiteX", 44},
    {"The_Nancy", 45},
    {"The_Mang", 46},
    {"The_Rui", 47},
    {"The_Yue", 50},
    {"I_ShiXiMuShi", 1},
    {"I_DiJieShiZhe", 2},
    {"I_JinGuLingHun", 11},
    {"I_FuZhouShangFan", 12},
    {"I_ShiXiSheng", 21},
    {"I_HuoHuaFaZhang", 22},
    {"I_WeiXiuGongJiang", 31},
    {"I_ZhiXuShouHuZhe", 32},
    {"I_ShuangRenCiKe", 51},
    {"I_MoLiZhiYuan", 70},
    {"II_ShengTanJiSi", 3},
    {"II_GuangMingZhuiSuiZhe", 4},
    {"II_LianJinShuShi", 13},
    {"II_LingHunShouJiZhe", 14},
    {"II_LaoXueJiu", 23},
    {"II_HuoYanZaShuaZhe", 24},
    {"II_TanSuoZhe", 33},
    {"II_HuDunJiQiRen", 34},
    {"II_DiaoLingFaShi", 52},
    {"II_DaKuaiTou", 69},
    {"III_JingHuaShi", 5},
    {"III_ZhengYiDiaoXiang", 6},
    {"III_WuDuWaWa", 15},
    {"III_ZuZhouShi", 16},
    {"III_HuoYanWuNv", 25},
    {"III_HuoYanShenPanGuan", 26},
    {"III_ShiKongZhanShi", 35},
    {"III_ChongNengJiQiRen", 36},
    {"III_AnYingGuanChaZhe", 53},
    {"III_FangYuZhe", 71},
    {"IV_GuangMingZhiHuiGuan", 7},
    {"IV_XingYueXinShi", 8},
    {"IV_LingHunShuFuZhe", 17},
    {"IV_LingHunXueJiaDeMao", 18},
    {"IV_HuoZhiJingLing", 27},
    {"IV_FengHuangQiShi", 28},
    {"IV_ZhiXuGuanLiYuan", 37},
    {"IV_CaiJueZhe", 38},
    {"IV_AnYingLieShou", 54},
    {"IV_GuangMingMuShi", 72},
    {"V_GuangMingZhiShen", 9},
    {"V_YueShi", 10},
    {"V_LingHunXueJia", 19},
    {"V_SiWangZhiShen", 20},
    {"V_FengHuangZhiShen", 29},
    {"V_YanBao", 30},
    {"V_ZhiXuZhiShen", 39},
    {"V_YanMieZhiShen", 40},
    {"V_HeiAnZhuJiao", 55},
    {"Lv1_5_HeiAnFengBao", 49},
    {"Lv1_6_Elin", 59},
    {"Lv1_6_AnYingMoDian", 60},
    {"Lv2_1_YueZhiJing", 49},
    {"Lv2_2_NengLiangFengBao", 61},
    {"Lv2_2_NengLiangTi", 62},
    {"Lv2_4_HuoYanHeXin", 63},
    {"Lv2_4_ShuiJiaoDeShouWei", 64},
    {"Lv2_6_LingHunLieYan", 65},
    {"Lv2_6_FuChouLieYan", 66},
    {"Lv2_6_WuJinLieYan", 67},
    {"Lv2_8_HeiAnFengYin", 68},
};

// Two ids appear twice on purpose. SE_FireLand is listed both plain and with its server::
// qualifier under 22, and SE_Shelter and SE_TravelBase both report 36. The 39 entries therefore
// cover 37 distinct ids, 0 to 36, and the row counts in the tests below follow the ids, not the
// entries.
const std::vector<std::pair<std::string, int>> kTerrains = {
    {"SE_SoulLand", 0},      {"SE_NormalForest", 1},     {"SE_AppleForest", 2},
    {"SE_ShrubForest", 3},   {"SE_FireTree", 4},         {"SE_ParasiticVine", 5},
    {"SE_IcyTree", 6},       {"SE_AshForest", 7},        {"SE_NormalMountain", 8},
    {"SE_IcyMountain", 9},   {"SE_StoneMountain", 10},   {"SE_LightMountain", 11},
    {"SE_PineMountain", 12}, {"SE_CorrosiveValley", 13}, {"SE_MountainCamp", 14},
    {"SE_ShallowLake", 15},  {"SE_MuddyPath", 16},       {"SE_MuddyMarsh", 17},
    {"SE_WetlandHouse", 18}, {"SE_SlimeFarm", 19},       {"SE_GreenLake", 20},
    {"SE_BerryBrush", 21},   {"SE_FireLand", 22},        {"server::SE_FireLand", 22},
    {"SE_SilentBlock", 23},  {"SE_LightPark", 24},       {"SE_SideWall", 25},
    {"SE_SandCity", 26},     {"SE_SwordShop", 27},       {"SE_FirePlat", 28},
    {"SE_WoodHouse", 29},    {"SE_BadShop", 30},         {"SE_ShopShip", 31},
    {"SE_MountainCity", 32}, {"SE_IcyPlat", 33},         {"SE_HighStoneTower", 34},
    {"SE_Shadow", 35},       {"SE_Shelter", 36},         {"SE_TravelBase", 36},
};

// Builds the 23 level names by pattern: six Level1, eight Level2, Level3_1, and Dungeon1_1 to
// Dungeon4_2. A new level must be added to these bounds, and the count expected in
// TheChecksCatchMismatches changes with it.
std::vector<std::string> levelClasses() {
    std::vector<std::string> v;
    for (int i = 1; i <= 6; ++i) v.push_back("Level1_" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) v.push_back("Level2_" + std::to_string(i));
    v.push_back("Level3_1");
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 2; ++j) v.push_back("Dungeon" + std::to_string(i) + "_" + std::to_string(j));
    return v;
}

// The order matters: LevelsChaptersAndAchievements compares this list with the loaded rows index
// by index, so a new achievement belongs at the same position here as in the data.
const std::vector<std::string> kAchievements = {
    "BeDamage_I",    "BeDamage_II", "BeDamage_III", "BeDamage_IV",   "Damage_I",
    "Damage_II",     "Damage_III",  "Damage_IV",    "Kill_I",        "Kill_II",
    "Kill_III",      "Kill_IV",     "Collection_I", "Collection_II", "Collection_III",
    "Collection_IV", "Hero_I",      "JumpRead",     "TravelStart"};

// GoogleTest constructs a new fixture for each test, so the data member is set up before a test
// body runs and destroyed after it. Tests therefore do not share one TempDataFolder object, and
// each must load what it needs by itself.
class ContentTest : public ::testing::Test {
  protected:
    TempDataFolder data;
    // Lets tests chain calls such as card(name)->Level() without a null check. A missing name
    // records a non-fatal failure and yields a default MinorData, so the test goes on; further
    // mismatches reported for the same name may just be the default values.
    static MinorDataPtr card(const std::string& name) {
        auto m = GameDatabase::LoadMinor(name);
        if (!m) ADD_FAILURE() << "no card " << name;
        return m ? m : std::make_shared<MinorData>();
    }
};

}  // namespace

// The helpers return a list of problems, so an empty result means agreement and a failure prints
// the entries found. The literal checks after them pin down the gap and the shared ids, which the
// class lists alone do not settle.
TEST_F(ContentTest, RowsMatchTheClasses) {
    EXPECT_THAT(contentcheck::cardsAgainst(kCards), IsEmpty());
    EXPECT_THAT(contentcheck::terrainsAgainst(kTerrains), IsEmpty());
    EXPECT_THAT(contentcheck::levelsAgainst(levelClasses()), IsEmpty());
    EXPECT_THAT(contentcheck::achievementsAgainst(kAchievements), IsEmpty());
    EXPECT_THAT(contentcheck::shippedRules(), IsEmpty());

    // kCards has 72 entries, but two classes report id 49, which leaves 71 rows: ids 1 to 72
    // without 48.
    EXPECT_EQ(GameDatabase::LoadMinors().size(), 71u);
    EXPECT_EQ(GameDatabase::LoadMinor(48), nullptr);
    // Id 49 is reported by Lv1_5_HeiAnFengBao and Lv2_1_YueZhiJing, but one row can carry one
    // name, and it must be the first of these. Terrain 36 is settled the same way below, in favour
    // of Shelter; terrain rows store the name without the SE_ prefix.
    EXPECT_EQ(GameDatabase::LoadMinorType(49), "Lv1_5_HeiAnFengBao");
    EXPECT_EQ(GameDatabase::LoadSmallEnv(36).Name, "Shelter");
    EXPECT_EQ(GameDatabase::LoadSmallEnv(22).Name, "FireLand");
}

// Guards the guards: a helper that returned an empty list whatever it was given would let
// RowsMatchTheClasses pass, so here each is fed lists with known errors and must report the exact
// number.
TEST_F(ContentTest, TheChecksCatchMismatches) {
    auto wrong = kCards;
    // One error in each direction: a class that has no row, and, after the erase, a row that has
    // no class. Together they give the expected 2.
    wrong.emplace_back("V_Missing", 99);
    wrong.erase(wrong.begin());  // The_Elin's row is left without a class
    EXPECT_EQ(contentcheck::cardsAgainst(wrong).size(), 2u);
    // With one of the 37 terrain ids covered, the other 36 rows are reported.
    EXPECT_EQ(contentcheck::terrainsAgainst({{"SE_SoulLand", 0}}).size(), 36u);
    // Level9_9 has no row, which is 1 problem, and of the 23 level rows just Level1_1 is matched,
    // which leaves 22 more.
    EXPECT_EQ(contentcheck::levelsAgainst({"Level1_1", "Level9_9"}).size(), 1u + 22u);
}

TEST_F(ContentTest, GroupsSourcesAndRarities) {
    EXPECT_EQ(GameDatabase::LoadGroup(1).Display, "清耀城");
    EXPECT_EQ(GameDatabase::LoadGroup(3).Display, "烈焰城");
    for (const char* n : {"The_Yue", "The_Light", "The_Elin"}) EXPECT_EQ(card(n)->InGroup(), 1) << n;
    // The blocks 1-10, 11-20, 21-30 and 31-40 must each belong to a single group and hold two
    // cards of every tier from 1 to 5. In the first block, for instance, ids 1 and 2 are tier 1, 3
    // and 4 are tier 2, and so on up to 9 and 10 at tier 5.
    for (int first : {1, 11, 21, 31}) {
        std::set<int> groups;
        std::map<int, int> tiers;
        for (int id = first; id < first + 10; ++id) {
            auto m = GameDatabase::LoadMinor(id);
            groups.insert(m->InGroup());
            ++tiers[m->Level()];
        }
        EXPECT_EQ(groups.size(), 1u) << first;
        // Comparing whole maps also rejects a tier outside 1 to 5, since it would add a key.
        EXPECT_EQ(tiers, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}})) << first;
    }
    // This run has one card per tier, so the tier follows from the id: 51 gives 1 and 55 gives 5.
    for (int id = 51; id <= 55; ++id) EXPECT_EQ(GameDatabase::LoadMinor(id)->Level(), id - 50);

    // A card's price is its tier.
    for (auto& [name, id] : kCards) {
        // Both classes with id 49 share a row stored under one of their names, so a lookup by the
        // other name is avoided. Neither name has a tier prefix, so no price check is lost.
        if (id == 49) continue;
        auto m = card(name);
        // The underscore keeps the prefixes apart: "II_" does not begin with "I_", nor "IV_" with
        // "V_". Names that start with The_ or Lv match none of them and have no price checked
        // here.
        const std::pair<const char*, int> tiers[] = {
            {"I_", 1}, {"II_", 2}, {"III_", 3}, {"IV_", 4}, {"V_", 5}};
        for (auto [prefix, tier] : tiers)
            if (name.rfind(prefix, 0) == 0) {
                EXPECT_EQ(m->Level(), tier) << name;
            }
    }
    // Cards that levels hand out can be seen in the deck editor.
    for (int id : {50, 2, 6, 42, 1, 4, 8, 56, 43, 22, 30, 51, 54, 24, 29, 26, 45, 5})
        EXPECT_EQ(GameDatabase::LoadMinor(id)->Source(), "Classic") << id;
    // The opposite case: these cards must carry some other source. A missing row cannot slip
    // through the inequality, because card() records a failure of its own.
    for (const char* n : {"The_Elin_YueGuangMoDian", "The_Elin_ShengGuangMoDian", "Lv1_5_HeiAnFengBao",
                          "Lv1_6_Elin", "Lv2_2_NengLiangTi", "Lv2_8_HeiAnFengYin"})
        EXPECT_NE(card(n)->Source(), "Classic") << n;
}

TEST_F(ContentTest, HeroSkills) {
    const std::pair<const char*, int> uses[] = {{"I_ShiXiMuShi", 5},     {"The_Light", 2},
                                                {"The_Mang", 1},         {"The_Rui", 2},
                                                {"I_FuZhouShangFan", 2}, {"Lv1_6_Elin", 3}};
    for (auto [hero, n] : uses) {
        auto s = GameDatabase::LoadSkill(hero);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(s) << hero;
        EXPECT_EQ(s->UseTime, n) << hero;
    }
    const std::pair<const char*, const char*> kinds[] = {{"I_ShiXiMuShi", "Target"},
                                                         {"The_Light", "Target"},
                                                         {"The_Mang", "Target"},
                                                         {"The_Rui", "Target"},
                                                         {"I_FuZhouShangFan", "Target"},
                                                         {"Lv1_6_Elin", "Global"},
                                                         {"The_Yue", "Global"},
                                                         {"The_Nancy", "Passive"},
                                                         {"The_Xun", "Passive"},
                                                         {"I_DiJieShiZhe", "Passive"},
                                                         {"III_HuoYanShenPanGuan", "Passive"},
                                                         {"IV_AnYingLieShou", "Passive"},
                                                         {"V_YueShi", "Passive"}};
    // A missing skill becomes a default SkillData, so the comparison is made without dereferencing
    // an empty optional and the loop continues with the next hero.
    for (auto [hero, kind] : kinds)
        EXPECT_EQ(GameDatabase::LoadSkill(hero).value_or(SkillData{}).SkillType, kind) << hero;
    // For these names an empty optional is the correct answer, not a lookup error.
    for (const char* none : {"The_White", "The_WhiteX", "The_Elin", "II_DaKuaiTou"})
        EXPECT_FALSE(GameDatabase::LoadSkill(none)) << none;
    EXPECT_FALSE(GameDatabase::LoadSoldCards().empty());
}

TEST_F(ContentTest, NumbersTheTutorialsNeed) {
    auto yue = card("The_Yue"), light = card("The_Light"), shi = card("I_ShiXiMuShi");
    EXPECT_EQ(yue->Display(), "月");
    EXPECT_EQ(yue->Level(), 3);
    EXPECT_EQ(yue->Health(), 6);
    EXPECT_EQ(light->Display(), "耀");
    EXPECT_EQ(light->Level(), 3);
    EXPECT_EQ(card("The_Elin")->Display(), "艾琳");
    EXPECT_EQ(card("The_Nancy")->Display(), "奈西");
    EXPECT_EQ(card("Lv1_6_Elin")->Display(), "艾琳-永恒之光");
    EXPECT_EQ(card("The_Elin_YueGuangMoDian")->Display(), "月光魔典");
    EXPECT_EQ(card("Lv2_2_NengLiangFengBao")->Display(), "能量风暴");
    EXPECT_EQ(card("Lv2_2_NengLiangTi")->Display(), "能量体");
    EXPECT_EQ(card("V_YanBao")->Display(), "炎爆");

    // Level 1-1: the opponent's priest opens with an attack that hurts 月 without killing it, and 月
    // (dealing one more to a weaker card) kills a priest with one blow; a heal brings 月 back to 6.
    EXPECT_GT(shi->Cooldown(), 0);
    EXPECT_GT(shi->Power(), 0);
    // The strict comparison makes the priest the weaker card, which is what earns 月 the extra
    // point counted in the kill check below.
    EXPECT_LT(shi->Power(), yue->Power());
    // With 月 at 6 health this allows at most 4 damage from three blows, so the priest's power has
    // to be exactly 1: power 2 would deal 6. Raising the priest's power means raising 月's health
    // too.
    EXPECT_LE(3 * shi->Power(), yue->Health() - 2);  // the first-death extra turn and round 2's two priests
    EXPECT_GE(yue->Power() + 1, shi->Health());
    EXPECT_LE(shi->Power(), 2);
    EXPECT_EQ(shi->Level(), 1);
    // Level 1-2: a 1-cost card for round 1; Level 1-3: two 3-cost cards left after a 1-cost one.
    EXPECT_EQ(card("I_DiJieShiZhe")->Level(), 1);
    EXPECT_EQ(card("III_ZhengYiDiaoXiang")->Level(), 3);
    // Level 1-3: the opponent (round-1 coin plus 5) can place its only card, and 月 alone breaks that
    // protected hunter with two blows before the hunter's skill comes, whoever acts first.
    auto hunter = card("IV_AnYingLieShou");
    // The IV_ prefix already fixes this price at 4, which fits within the 6 coins.
    EXPECT_LE(hunter->Level(), 1 + 5);
    EXPECT_LT(hunter->Power(), yue->Power());
    // Two blows, each with the extra point against a weaker card; the power comparison above is
    // what justifies the + 1.
    EXPECT_GE(2 * (yue->Power() + 1), hunter->Health());
    EXPECT_GE(hunter->Cooldown(), 2);
    // 月 must survive two blows in return. At 6 health, that limits the hunter's power to 2.
    EXPECT_LT(2 * hunter->Power(), yue->Health());
    // Level 1-6: the mentor is affordable once her hero power has paid 5 coins; the books cost 1.
    auto elin = card("Lv1_6_Elin");
    EXPECT_EQ(elin->SkillType(), "Cycle");
    // The price must lie between 2 and 6: more than the single coin at hand, so the hero power is
    // needed, yet no more than that coin plus the 5 it pays.
    EXPECT_GT(elin->Level(), 1);
    EXPECT_LE(elin->Level(), 1 + 5);
    auto moon = card("The_Elin_YueGuangMoDian");
    // Zero cooldown is what makes the book's skill fire at once; EveryFightCanEnd relies on this
    // when it forbids the skill to recur.
    EXPECT_EQ(moon->Cooldown(), 0);
    EXPECT_EQ(moon->Level(), 1);
    EXPECT_EQ(card("The_Elin_ShengGuangMoDian")->Level(), 1);
    // Level 2-2: the storm stands in round 1.
    EXPECT_LE(card("Lv2_2_NengLiangFengBao")->Level(), 1);
    // 炎爆 cancels its own attacks, so only a recurring skill lets it act more than once.
    EXPECT_EQ(card("V_YanBao")->SkillType(), "Cycle");
    // Level 2-8: the seal's skill ends the game, so the player gets several turns to break it first.
    EXPECT_GE(card("Lv2_8_HeiAnFengYin")->Cooldown(), 3);
}

TEST_F(ContentTest, EveryFightCanEnd) {
    // Two 锐 on one side make each other act; a long cooldown breaks the chain.
    EXPECT_GE(card("The_Rui")->Cooldown(), 3);
    // Walks the loaded rows instead of kCards, so a newly added card is held to the power check
    // automatically. The healers, however, are a list of names kept by hand: a new healing card
    // must be added there to be checked.
    for (auto& m : GameDatabase::LoadMinors()) {
        // Healing that recurs could outpace damage for ever.
        bool heals = m->Name() == "I_ShiXiMuShi" || m->Name() == "II_ShengTanJiSi" ||
                     m->Name() == "II_GuangMingZhuiSuiZhe" || m->Name() == "The_Elin_ShengGuangMoDian" ||
                     m->Name() == "Lv2_2_NengLiangTi";
        if (heals) {
            EXPECT_NE(m->SkillType(), "Cycle") << m->Name();
        }
        // Every card that attacks hurts; 防御者 still hurts another 防御者.
        if (m->Name() != "V_YanBao" && m->Name() != "Lv2_6_FuChouLieYan") {
            EXPECT_GE(m->Power(), 1) << m->Name();
        }
    }
    // Stricter than the minimum of 1 in the loop, because this card also has to hurt its own kind.
    EXPECT_GE(card("III_FangYuZhe")->Power(), 2);
    // 月光魔典 uses its skill at once, every card's power drops by 2: it must not recur.
    EXPECT_NE(card("The_Elin_YueGuangMoDian")->SkillType(), "Cycle");
}

TEST_F(ContentTest, LevelsChaptersAndAchievements) {
    for (auto& name : levelClasses()) {
        Level l = GameDatabase::LoadLevel(name);
        EXPECT_FALSE(l.Display.empty()) << name;
        EXPECT_FALSE(l.description.empty()) << name;
        // A level's icon is given as a card name, so it has to resolve to a card row; renaming a
        // card can break a level here.
        EXPECT_TRUE(GameDatabase::LoadMinor(l.iconName)) << name << " shows " << l.iconName;
    }
    for (const char* ch : {"Chapter1", "Chapter2", "Chapter3", "Chapter4", "Dungeon1"}) {
        auto c = GameDatabase::LoadChapter(ch);
        ASSERT_TRUE(c) << ch;
        EXPECT_FALSE(c->iconName.empty());
        EXPECT_FALSE(c->Display.empty());
    }
    EXPECT_EQ(GameDatabase::LoadChapter("Chapter1")->ID, 1);
    EXPECT_EQ(GameDatabase::LoadChapter("Chapter2")->ID, 2);

    auto ach = GameDatabase::LoadAchievement();
    // Fatal, because the loop indexes kAchievements by the position of the loaded row and would
    // run past its end if there were more rows than names.
    ASSERT_EQ(ach.size(), kAchievements.size());
    for (size_t i = 0; i < ach.size(); ++i) {
        EXPECT_EQ(ach[i].Name, kAchievements[i]);  // progress is keyed by position
        EXPECT_GE(ach[i].Type, 1);
        EXPECT_LE(ach[i].Type, 4);
        // Looks for any one of the four characters, not for the sequence, so a single comma in a
        // description is enough to fail.
        EXPECT_EQ(ach[i].Description.find_first_of(",:|$"), std::string::npos);
    }
}

TEST_F(ContentTest, InitialProgress) {
    EXPECT_TRUE(GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel("Level1_1").LevelID));
    // Levels are looked up by name first because the unlock check takes the numeric id. At the
    // start the first level is open and the second is not.
    EXPECT_FALSE(GameDatabase::checkLevelUnlocked(GameDatabase::LoadLevel("Level1_2").LevelID));
    EXPECT_TRUE(GameDatabase::checkChapterUnlocked(GameDatabase::LoadChapter("Chapter1")->ID));
    EXPECT_EQ(GameDatabase::ReturnBasicInformation("first_login"), "0");
    EXPECT_EQ(GameDatabase::LoadEco("level"), 1);

    std::set<std::string> keys;
    for (auto& s : GameDatabase::LoadSettingData()) keys.insert(s.Key);
    // Comparing sets ignores row order but fails on a missing or an extra key. The spelling is
    // exact, so "Volum" must stay as it is in both places.
    EXPECT_EQ(keys, (std::set<std::string>{"Music", "Volum", "Ratio", "Chapter_Main", "Chapter_Other"}));

    // A ready deck of owned cards within the copy limits, led by an owned hero.
    auto decks = GameDatabase::LoadDecks(-1);
    // Without this, an empty list would skip the loop below and the deck checks would pass without
    // testing anything.
    ASSERT_FALSE(decks.empty());
    std::map<int, int> own;
    for (auto& o : GameDatabase::LoadCards()) own[o.cardID] = o.amount;
    std::set<int> heroes;
    for (auto& u : GameDatabase::LoadUserCards(1)) heroes.insert(u.UnlockedID);
    for (auto& d : decks) {
        int total = 0;
        for (auto [id, n] : d.getDeck()) {
            auto m = GameDatabase::LoadMinor(id);
            ASSERT_TRUE(m) << id;
            // A card that is not owned has no entry, so operator[] yields 0 and even one copy in
            // the deck fails.
            EXPECT_LE(n, own[id]) << id;
            // The second limit depends on rarity and applies however many copies are owned, so the
            // smaller of the two decides.
            EXPECT_LE(n, DeckMinorInfo::maxUseForRare(m->Rare())) << id;
            total += n;
        }
        // An upper bound, so a deck that is not full is accepted.
        EXPECT_LE(total, d.DeckSize);
        // Here user_id holds the id of the deck's hero, which is why it is looked up among the
        // unlocked ids collected above.
        EXPECT_TRUE(heroes.count(d.user_id)) << d.user_id;
    }
}
