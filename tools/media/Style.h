#pragma once
// The one look of every generated picture: tier colours for frames, faction colours for grounds,
// terrain-group colours for landscapes.

#include "Paint.h"

namespace media {

// Card tier (the card's level, 1 to 5): I grey, II green, III blue, IV purple, V orange.
inline Rgba tierColour(int tier) {
    static const Rgba kTiers[] = {
        {150, 156, 164}, {86, 176, 92}, {52, 128, 232}, {160, 86, 226}, {242, 160, 56}};
    if (tier < 1) tier = 1;
    if (tier > 5) tier = 5;
    return kTiers[tier - 1];
}

// Rarity 1 to 4 (the lottery's classes): white, blue, purple, gold.
inline Rgba rareColour(int rare) {
    static const Rgba kRares[] = {{220, 224, 230}, {70, 150, 240}, {176, 96, 236}, {250, 196, 60}};
    if (rare < 1 || rare > 4) rare = 1;
    return kRares[rare - 1];
}

// Card group (faction) ground colours; groups beyond the table repeat it.
inline Rgba factionColour(int group) {
    static const Rgba kGroups[] = {{74, 146, 200}, {92, 140, 60},  {196, 70, 44},  {112, 80, 164},
                                   {48, 128, 124}, {150, 112, 60}, {120, 120, 128}};
    if (group < 1) return {110, 110, 118};
    return kGroups[(group - 1) % 7];
}

// Terrain group ground colours.
inline Rgba terrainColour(int group) {
    static const Rgba kTerrains[] = {{92, 140, 60},  {58, 110, 165}, {181, 71, 43},
                                     {201, 164, 76}, {75, 61, 107},  {150, 180, 196}};
    if (group < 1) return {100, 100, 100};
    return kTerrains[(group - 1) % 6];
}

inline constexpr Rgba kInk{250, 248, 240};
inline constexpr Rgba kShade{16, 18, 24, 190};

}  // namespace media
