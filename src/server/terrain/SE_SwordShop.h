#pragma once
// Terrain SwordShop. The card standing on it: power +1.

#include "server/buffs/PowerChange.h"
#include "server/terrain/SmallEnvironmentGiving.h"

class SE_SwordShop final
    : public server::SmallEnvironmentGiving<27, server::PowerChange, 1, server::BuffTag::Locked> {
  public:
    std::string className() const override { return "SE_SwordShop"; }
};
