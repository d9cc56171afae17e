#pragma once
// Terrain MuddyMarsh. The card standing on it: attack damage from cards -1, at least 1
// (SE_MuddyMarsh::MuddyMarshBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_MuddyMarsh final : public server::SmallEnvironmentOf<17> {
  public:
    class MuddyMarshBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_MuddyMarsh"; }
};
