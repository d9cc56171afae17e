#pragma once
// Terrain IcyTree. The card standing on it: never uses its skill.

#include "server/buffs/Silenced.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_IcyTree final : public server::SmallEnvironmentGiving<6, server::Silenced, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_IcyTree"; }
};
