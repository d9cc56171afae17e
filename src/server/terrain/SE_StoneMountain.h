#pragma once
// Terrain StoneMountain. The card standing on it: attacks with strength 1 after each skill turn
// (SE_StoneMountain::StoneMountainBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_StoneMountain final : public server::SmallEnvironmentOf<10> {
  public:
    class StoneMountainBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_StoneMountain"; }
};
