#pragma once
// Terrain MountainCamp. The card standing on it: its side gains 1 coin at each fight end
// (SE_MountainCamp::MountainCampBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_MountainCamp final : public server::SmallEnvironmentOf<14> {
  public:
    class MountainCampBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_MountainCamp"; }
};
