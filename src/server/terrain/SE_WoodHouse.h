#pragma once
// Terrain WoodHouse. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_WoodHouse final : public server::SmallEnvironmentOf<29> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_WoodHouse"; }
};
