#pragma once
// When its card dies, the card attacks its normal target with strength 3.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_AshForest.h"

class SE_AshForest::AshForestBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorDeathEvent> {
  public:
    std::string name() const override { return "AshForestBuff"; }
    std::string display() const override { return "灰烬缠身"; }
    std::string description() const override { return "死亡时进行一次伤害为3的普通攻击"; }
    void onEventCallBack(server::MinorDeathEvent& e) override;
    int piority() const override { return 1; }
};
