#pragma once
// Terrain FireTree. The card standing on it: power +1.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_FireTree final : public server::SmallEnvironmentOf<4> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_FireTree"; }
};
