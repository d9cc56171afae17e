#pragma once
// Skill and group rows of the card file ("minor/classic.db"); the card rows are MinorData.

#include <string>

// One hero skill (table SkillData).
struct SkillData {
    std::string UserName;  // the hero's card class name
    std::string SkillName;
    std::string Description;
    std::string SkillType;  // "Target", "Global" or anything else for a passive skill
    int UseTime = 0;        // uses per battle
    int CanSold = 0;        // 1 when the shop offers it
};

// One card group, a faction (table GroupData).
struct GroupData {
    int ID = 0;
    std::string Display;
};
