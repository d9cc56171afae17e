#pragma once
// Terrain TravelBase. The travel base: the same shelter as SE_Shelter, with a buff class of its own. The card
// standing on it: takes at most 1 damage at a time (SE_TravelBase::ShelterBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_TravelBase final : public server::SmallEnvironmentOf<36> {
  public:
    class ShelterBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_TravelBase"; }
};
