#pragma once
// Terrain IcyTree. The card standing on it: never uses its skill.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_IcyTree final : public server::SmallEnvironmentOf<6> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_IcyTree"; }
};
