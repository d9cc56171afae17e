#pragma once
// Terrain FirePlat. The card standing on it: power +1 at each fight end (SE_FirePlat::FirePlatBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_FirePlat final : public server::SmallEnvironmentOf<28> {
  public:
    class FirePlatBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_FirePlat"; }
};
