#pragma once
// Terrain SandCity. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentWithout.h"

class SE_SandCity final : public server::SmallEnvironmentWithout<26> {
  public:
    std::string className() const override { return "SE_SandCity"; }
};
