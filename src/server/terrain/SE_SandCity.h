#pragma once
// Terrain SandCity. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_SandCity final : public server::SmallEnvironmentOf<26> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_SandCity"; }
};
