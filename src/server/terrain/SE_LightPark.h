#pragma once
// Terrain LightPark. The card standing on it: heals 1 at each fight end.

#include "server/buffs/RecoverEveryRound.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_LightPark final : public server::SmallEnvironmentGiving<24, server::RecoverEveryRound, 1> {
  public:
    std::string className() const override { return "SE_LightPark"; }
};
