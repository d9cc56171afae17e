#pragma once
// Terrain Shadow. The card standing on it: cursed: every damage it takes +1.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_Shadow final : public server::SmallEnvironmentOf<35> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_Shadow"; }
};
