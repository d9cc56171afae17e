#pragma once
// Terrain PineMountain. The card standing on it: 5 chances in 9 to heal 1 before each attack turn
// (SE_PineMountain::PineMountainBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_PineMountain final : public server::SmallEnvironmentOf<12> {
  public:
    class PineMountainBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_PineMountain"; }
};
