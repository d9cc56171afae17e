#pragma once
// Terrain BadShop. The card standing on it: with 2 health or less, its side pays 1 coin at each fight start
// (SE_BadShop::BadShopBuff).

#include "server/terrain/SmallEnvironmentOf.h"

class SE_BadShop final : public server::SmallEnvironmentOf<30> {
  public:
    class BadShopBuff;
    void initBuff(std::vector<std::shared_ptr<server::Buff>>& list) override;
    std::string className() const override { return "SE_BadShop"; }
};
