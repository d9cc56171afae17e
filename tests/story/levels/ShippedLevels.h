#pragma once
// The shipped level files of chapter 2 and Level 3-1 with their real rule packs, and a deck of what a
// player owns by chapter 2, for the tests and benchmarks that play them on the rules server's harness.

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "server/ai/AIEnemy.h"
#include "story/levels/Level2_1.h"
#include "story/levels/Level2_2.h"
#include "story/levels/Level2_3.h"
#include "story/levels/Level2_4.h"
#include "story/levels/Level2_5.h"
#include "story/levels/Level2_6.h"
#include "story/levels/Level2_7.h"
#include "story/levels/Level2_8.h"
#include "story/levels/Level3_1.h"
#include "story/levels/LevelData.h"

namespace shipped {

// The level's file as shipped (assets/Story/<name>.json), parsed.
inline std::shared_ptr<const LevelData> level(const std::string& name) {
    std::ifstream in(std::filesystem::path(QUORVANE_ASSETS_DIR) / "Story" / (name + ".json"));
    return std::make_shared<const LevelData>(parseLevelData(nlohmann::json::parse(in), name));
}

// The level's computer opponent record.
inline server::AIEnemy opponent(const LevelData& d) {
    server::AIEnemy e(d.opponent.hero, d.opponent.life);
    for (const auto& [cls, copies] : d.opponent.cards) e.addMinors(cls, copies);
    return e;
}

template <class L>
std::shared_ptr<StoryPack> packOf(std::shared_ptr<const LevelData> d) {
    return std::make_shared<typename L::Pack>(std::move(d));
}

struct Level {
    const char* name;
    std::shared_ptr<StoryPack> (*pack)(std::shared_ptr<const LevelData>);
};
inline void PrintTo(const Level& l, std::ostream* os) {
    *os << l.name;
}

// Levels 2-1 to 2-8 and 3-1, in order.
inline const std::vector<Level>& chapterTwo() {
    static const std::vector<Level> all = {
        {"Level2_1", &packOf<Level2_1>}, {"Level2_2", &packOf<Level2_2>}, {"Level2_3", &packOf<Level2_3>},
        {"Level2_4", &packOf<Level2_4>}, {"Level2_5", &packOf<Level2_5>}, {"Level2_6", &packOf<Level2_6>},
        {"Level2_7", &packOf<Level2_7>}, {"Level2_8", &packOf<Level2_8>}, {"Level3_1", &packOf<Level3_1>}};
    return all;
}

// What a player owns by chapter 2 (starting cards and chapter 1's rewards), as a plain deck.
inline const std::vector<std::string>& collectionDeck() {
    static const std::vector<std::string> deck = {"IV_XingYueXinShi",
                                                  "III_ZhengYiDiaoXiang",
                                                  "The_Elin",
                                                  "The_Light",
                                                  "The_Yue",
                                                  "II_GuangMingZhuiSuiZhe",
                                                  "II_GuangMingZhuiSuiZhe",
                                                  "II_ShengTanJiSi",
                                                  "II_LianJinShuShi",
                                                  "II_HuoYanZaShuaZhe",
                                                  "II_HuDunJiQiRen",
                                                  "II_DiaoLingFaShi",
                                                  "II_DaKuaiTou",
                                                  "II_DaKuaiTou",
                                                  "I_DiJieShiZhe",
                                                  "I_DiJieShiZhe",
                                                  "I_ShiXiMuShi",
                                                  "I_ShiXiMuShi",
                                                  "I_ShiXiSheng",
                                                  "I_ShiXiSheng",
                                                  "I_ShuangRenCiKe",
                                                  "I_ShuangRenCiKe",
                                                  "I_JinGuLingHun",
                                                  "I_JinGuLingHun"};
    return deck;
}

}  // namespace shipped
