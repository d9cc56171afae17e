#pragma once
// Terrain NormalForest. The card standing on it: maximum cooldown +1.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_NormalForest final : public server::SmallEnvironmentOf<1> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_NormalForest"; }
};
