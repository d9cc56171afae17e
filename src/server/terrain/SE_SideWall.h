#pragma once
// Terrain SideWall. The card standing on it: heals 1 before an attack of more than 2 from a card lands
// (SE_SideWall::SideWallBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_SideWall final : public server::SmallEnvironmentOf<25> {
  public:
    class SideWallBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_SideWall"; }
};
