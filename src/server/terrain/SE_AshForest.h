#pragma once
// Terrain AshForest. The card standing on it: attacks with strength 3 when it dies
// (SE_AshForest::AshForestBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_AshForest final : public server::SmallEnvironmentOf<7> {
  public:
    class AshForestBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_AshForest"; }
};
