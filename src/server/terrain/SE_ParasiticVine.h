#pragma once
// Terrain ParasiticVine. The card standing on it: at each fight end power +1, then 2 damage
// (SE_ParasiticVine::ParasiticVineBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_ParasiticVine final : public server::SmallEnvironmentOf<5> {
  public:
    class ParasiticVineBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_ParasiticVine"; }
};
