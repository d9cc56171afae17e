#pragma once
// Terrain Shelter. The card standing on it: takes at most 1 damage at a time (SE_Shelter::ShelterBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_Shelter final : public server::SmallEnvironmentOf<36> {
  public:
    class ShelterBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_Shelter"; }
};
