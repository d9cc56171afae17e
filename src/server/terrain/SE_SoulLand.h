#pragma once
// Terrain SoulLand. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentWithout.h"

class SE_SoulLand final : public server::SmallEnvironmentWithout<0> {
  public:
    std::string className() const override { return "SE_SoulLand"; }
};
