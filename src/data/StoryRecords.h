#pragma once
// Rows of "LevelData.db": story levels, chapter tiles and achievement definitions.

#include <string>

// One story level or travel tile (table Level); Name is its class name ("Level1_1", "Dungeon1_1").
struct Level {
    int LevelID = 0;
    std::string Display;
    std::string Name;
    std::string description;
    std::string iconName;  // a picture under "Characters"
    int InChapter = 0;
};

// One chapter tile (table Chapter).
struct Chapter {
    std::string iconName;  // a picture under "Views"
    int ID = 0;
    std::string Name;
    std::string Display;
    int Unlock = 0;
};

// One achievement definition (table Achievements); Name is its class name.
struct Achievements {
    int ID = 0;
    std::string Display;
    std::string Name;
    std::string Description;
    int Type = 0;  // 1 fight, 2 travel, 3 collection, 4 other
    int CoinReward = 0;
    int PointReward = 0;
};
