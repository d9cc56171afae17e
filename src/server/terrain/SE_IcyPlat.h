#pragma once
// Terrain IcyPlat. The card standing on it: never uses its skill.

#include "server/buffs/Silenced.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_IcyPlat final
    : public server::SmallEnvironmentGiving<33, server::Silenced, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_IcyPlat"; }
};
