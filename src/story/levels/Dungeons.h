#pragma once
// The eight encounters of the travel mode's path, two per layer ("Dungeon" + layer + "_" + variant),
// all on DungeonIcon's template. Their opponents, lives and opening lines are rows of Dungeons.cpp.

#include "story/levels/Encounter.h"

#define QUORVANE_ENCOUNTER(Name)                  \
    class Name final : public EncounterOf<Name> { \
        UI_CLASS(Name, DungeonIcon)               \
    };

QUORVANE_ENCOUNTER(Dungeon1_1)
QUORVANE_ENCOUNTER(Dungeon1_2)
QUORVANE_ENCOUNTER(Dungeon2_1)
QUORVANE_ENCOUNTER(Dungeon2_2)
QUORVANE_ENCOUNTER(Dungeon3_1)
QUORVANE_ENCOUNTER(Dungeon3_2)
QUORVANE_ENCOUNTER(Dungeon4_1)
QUORVANE_ENCOUNTER(Dungeon4_2)

#undef QUORVANE_ENCOUNTER

// Registers the eight classes by name (the travel window creates them so).
void registerDungeons();
