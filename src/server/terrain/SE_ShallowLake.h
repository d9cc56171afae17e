#pragma once
// Terrain ShallowLake. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentWithout.h"

class SE_ShallowLake final : public server::SmallEnvironmentWithout<15> {
  public:
    std::string className() const override { return "SE_ShallowLake"; }
};
