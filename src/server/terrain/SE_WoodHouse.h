#pragma once
// Terrain WoodHouse. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentWithout.h"

class SE_WoodHouse final : public server::SmallEnvironmentWithout<29> {
  public:
    std::string className() const override { return "SE_WoodHouse"; }
};
