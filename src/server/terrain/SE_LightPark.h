#pragma once
// Terrain LightPark. The card standing on it: heals 1 at each fight end.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_LightPark final : public server::SmallEnvironmentOf<24> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_LightPark"; }
};
