#pragma once
// Terrain MountainCity. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentWithout.h"

class SE_MountainCity final : public server::SmallEnvironmentWithout<32> {
  public:
    std::string className() const override { return "SE_MountainCity"; }
};
