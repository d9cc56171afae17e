#pragma once
// Terrain GreenLake. The card standing on it: maximum health +1.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_GreenLake final : public server::SmallEnvironmentOf<20> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_GreenLake"; }
};
