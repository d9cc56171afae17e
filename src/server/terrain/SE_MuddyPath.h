#pragma once
// Terrain MuddyPath. The card standing on it: maximum cooldown +1.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_MuddyPath final : public server::SmallEnvironmentOf<16> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_MuddyPath"; }
};
