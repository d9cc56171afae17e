#pragma once
// Terrain LightMountain. The card standing on it: a card of group 1 ignores the first damage of each fight
// (SE_LightMountain::LightMountainBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_LightMountain final : public server::SmallEnvironmentOf<11> {
  public:
    class LightMountainBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_LightMountain"; }
};
