#pragma once
// Terrain HighStoneTower. The card standing on it: damage between it and a card -1, at least 1
// (SE_HighStoneTower::HighStoneTowerBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_HighStoneTower final : public server::SmallEnvironmentOf<34> {
  public:
    class HighStoneTowerBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_HighStoneTower"; }
};
