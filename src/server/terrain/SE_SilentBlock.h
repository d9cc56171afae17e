#pragma once
// Terrain SilentBlock. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentWithout.h"

class SE_SilentBlock final : public server::SmallEnvironmentWithout<23> {
  public:
    std::string className() const override { return "SE_SilentBlock"; }
};
