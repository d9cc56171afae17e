#pragma once
// Terrain FireLand. The card standing on it: burns without end: 1 damage after each of its turns.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_FireLand final : public server::SmallEnvironmentOf<22> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_FireLand"; }
};
