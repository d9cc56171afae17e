#pragma once
// Terrain MuddyPath. The card standing on it: maximum cooldown +1.

#include "server/buffs/CooldownMaxChange.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_MuddyPath final
    : public server::SmallEnvironmentGiving<16, server::CooldownMaxChange, 1, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_MuddyPath"; }
};
