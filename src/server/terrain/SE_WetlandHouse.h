#pragma once
// Terrain WetlandHouse. The card standing on it: attacks with strength 1 before each skill turn
// (SE_WetlandHouse::WetlandHouseBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_WetlandHouse final : public server::SmallEnvironmentOf<18> {
  public:
    class WetlandHouseBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_WetlandHouse"; }
};
