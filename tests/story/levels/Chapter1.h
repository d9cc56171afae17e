#pragma once
// What the chapter-1 tests share: a shipped level file read from the source tree, and the match data
// the server sends at Level 1-1's start (its heroes, health and group 4's terrain).

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "story/levels/LevelData.h"

namespace storytest {

inline std::shared_ptr<const LevelData> shippedLevel(const std::string& level) {
    std::ifstream in(std::filesystem::path(QUORVANE_ASSETS_DIR) / "Story" / (level + ".json"));
    return std::make_shared<const LevelData>(parseLevelData(nlohmann::json::parse(in), level));
}

inline constexpr const char* kLevel1_1Pack =
    "GameData|type:pack,user1:The_Yue,user2:I_DiJieShiZhe,health1:15,health2:3,gamemode:0,"
    "SE:NormalForest-AppleForest-ShrubForest-FireTree-ParasiticVine-IcyTree-AshForest-NormalMountain-"
    "IcyMountain,isP1:True";

}  // namespace storytest
