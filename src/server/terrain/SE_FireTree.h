#pragma once
// Terrain FireTree. The card standing on it: power +1.

#include "server/buffs/PowerChange.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_FireTree final
    : public server::SmallEnvironmentGiving<4, server::PowerChange, 1, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_FireTree"; }
};
