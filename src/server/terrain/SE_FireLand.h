#pragma once
// Terrain FireLand. The card standing on it: burns without end: 1 damage after each of its turns.

#include "server/buffs/Flame.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_FireLand final
    : public server::SmallEnvironmentGiving<22, server::Flame, -1, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_FireLand"; }
};
