#pragma once
// Terrain ShrubForest. The card standing on it: maximum cooldown +1.

#include "server/buffs/CooldownMaxChange.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_ShrubForest final
    : public server::SmallEnvironmentGiving<3, server::CooldownMaxChange, 1, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_ShrubForest"; }
};
