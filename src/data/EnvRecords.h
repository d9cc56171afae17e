#pragma once
// Terrain rows of "EnvData.db" and the terrain book's view of one terrain.

#include <string>

// One terrain (table SmallEnv). Name is the class suffix: "SE_" + Name rules it, "CSE_" + Name shows it.
struct SmallEnv {
    int EnvID = 0;
    std::string Name;
    std::string Display;
    std::string Discription;
    int InGroup = 0;  // the terrain group

    // Order by InGroup, then Name: negative, zero or positive.
    int CompareTo(const SmallEnv& o) const {
        if (InGroup != o.InGroup) return InGroup < o.InGroup ? -1 : 1;
        int c = Name.compare(o.Name);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    bool operator<(const SmallEnv& o) const { return CompareTo(o) < 0; }
};

// A terrain group (table HugeEnv); the game knows groups only through SmallEnv.InGroup.
struct HugeEnv {
    int ID = 0;
    std::string Name;
};

// A terrain as the terrain book shows it: the row and whether the player has met it.
struct EnvData {
    EnvData() = default;
    EnvData(SmallEnv env, bool un) : envdata(std::move(env)), isunlocked(un) {}
    SmallEnv envdata;
    bool isunlocked = false;
};
