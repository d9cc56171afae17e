#pragma once
// Terrain ShopShip. The card standing on it: with more than 2 health, power +1 at each fight end
// (SE_ShopShip::ShopShipBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_ShopShip final : public server::SmallEnvironmentOf<31> {
  public:
    class ShopShipBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_ShopShip"; }
};
