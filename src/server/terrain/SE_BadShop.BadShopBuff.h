#pragma once
// At each fight start: its card flashes, and with 2 health or less its side pays 1 coin.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_BadShop.h"

class SE_BadShop::BadShopBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::FightStartEvent> {
  public:
    std::string name() const override { return "BadShopBuff"; }
    std::string display() const override;
    std::string description() const override;
    void onEventCallBack(server::FightStartEvent& e) override;
    int piority() const override { return 1; }
};
