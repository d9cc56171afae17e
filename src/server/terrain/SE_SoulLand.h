#pragma once
// Terrain SoulLand. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_SoulLand final : public server::SmallEnvironmentOf<0> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_SoulLand"; }
};
