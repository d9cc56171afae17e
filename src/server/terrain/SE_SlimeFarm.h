#pragma once
// Terrain SlimeFarm. The card standing on it: never uses its skill.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_SlimeFarm final : public server::SmallEnvironmentOf<19> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_SlimeFarm"; }
};
