#pragma once
// Terrain BerryBrush. The card standing on it: heals 1 at each fight end.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_BerryBrush final : public server::SmallEnvironmentOf<21> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_BerryBrush"; }
};
