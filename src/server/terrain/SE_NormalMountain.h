#pragma once
// Terrain NormalMountain. No effect on the card standing on it.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_NormalMountain final : public server::SmallEnvironmentOf<8> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>&) override {}
    std::string className() const override { return "SE_NormalMountain"; }
};
