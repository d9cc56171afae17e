#pragma once
// Terrain SwordShop. The card standing on it: power +1.

#include "server/terrain/SmallEnvironmentOf.h"

class SE_SwordShop final : public server::SmallEnvironmentOf<27> {
  public:
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_SwordShop"; }
};
