#pragma once
// Terrain ShallowLake. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_ShallowLake final : public server::SmallEnvironmentOf<15> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_ShallowLake"; }
};
