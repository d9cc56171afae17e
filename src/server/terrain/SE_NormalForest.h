#pragma once
// Terrain NormalForest. The card standing on it: maximum cooldown +1.

#include "server/buffs/CooldownMaxChange.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_NormalForest final
    : public server::SmallEnvironmentGiving<1, server::CooldownMaxChange, 1, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_NormalForest"; }
};
