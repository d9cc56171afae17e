#pragma once
// Terrain CorrosiveValley. The card standing on it: damage from cards doubled; its side gains 1 coin when it
// dies (SE_CorrosiveValley::CorrosiveValleyBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_CorrosiveValley final : public server::SmallEnvironmentOf<13> {
  public:
    class CorrosiveValleyBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_CorrosiveValley"; }
};
