#pragma once
// Terrain IcyMountain. The card standing on it: takes 2 damage after each skill turn
// (SE_IcyMountain::IcyMountainBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_IcyMountain final : public server::SmallEnvironmentOf<9> {
  public:
    class IcyMountainBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_IcyMountain"; }
};
