#pragma once
// At each fight end its card gains 1 power while it has more than 2 health.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_ShopShip.h"

class SE_ShopShip::ShopShipBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::FightFinishEvent> {
  public:
    std::string name() const override { return "ShopShipBuff"; }
    std::string display() const override;
    std::string description() const override;
    void onEventCallBack(server::FightFinishEvent& e) override;
    int piority() const override { return 1; }
};
