#pragma once
// Terrain IcyPlat. The card standing on it: never uses its skill.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_IcyPlat final : public server::SmallEnvironmentOf<33> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_IcyPlat"; }
};
