#pragma once
// Terrain GreenLake. The card standing on it: maximum health +1.

#include "server/buffs/HealthChange.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_GreenLake final
    : public server::SmallEnvironmentGiving<20, server::HealthChange, 1, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_GreenLake"; }
};
