#pragma once
// Terrain SlimeFarm. The card standing on it: never uses its skill.

#include "server/buffs/Silenced.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_SlimeFarm final
    : public server::SmallEnvironmentGiving<19, server::Silenced, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_SlimeFarm"; }
};
