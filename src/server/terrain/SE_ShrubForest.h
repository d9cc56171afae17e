#pragma once
// Terrain ShrubForest. The card standing on it: maximum cooldown +1.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_ShrubForest final : public server::SmallEnvironmentOf<3> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_ShrubForest"; }
};
