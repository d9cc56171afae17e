#pragma once
// The burning land that card skills lay directly (never found by name): the same unlimited, locked
// burning as the plain fire land, marked once more as surviving fights.

#include "server/terrain/SmallEnvironmentOf.h"

namespace server {

class SE_FireLand final : public SmallEnvironmentOf<22> {
  public:
    void initBuff(std::vector<std::shared_ptr<Buff>>& list) override;
    std::string className() const override { return "server.SE_FireLand"; }
};

}  // namespace server
