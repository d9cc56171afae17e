#pragma once
// Terrain MountainCity. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_MountainCity final : public server::SmallEnvironmentOf<32> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_MountainCity"; }
};
