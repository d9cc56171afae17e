#pragma once
// Terrain NormalMountain. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentWithout.h"

class SE_NormalMountain final : public server::SmallEnvironmentWithout<8> {
  public:
    std::string className() const override { return "SE_NormalMountain"; }
};
