#pragma once
// Terrain BerryBrush. The card standing on it: heals 1 at each fight end.

#include "server/buffs/RecoverEveryRound.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_BerryBrush final : public server::SmallEnvironmentGiving<21, server::RecoverEveryRound, 1> {
  public:
    std::string className() const override { return "SE_BerryBrush"; }
};
