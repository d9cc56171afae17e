#pragma once
// Terrain AppleForest. The card standing on it: heals 1 at each fight end.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_AppleForest final : public server::SmallEnvironmentOf<2> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_AppleForest"; }
};
