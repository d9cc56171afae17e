#pragma once
// Terrain SilentBlock. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_SilentBlock final : public server::SmallEnvironmentOf<23> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_SilentBlock"; }
};
