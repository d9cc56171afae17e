#pragma once
// Damage from a card to its card, or from its card to another, is 1 less, at least 1.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_HighStoneTower.h"

class SE_HighStoneTower::HighStoneTowerBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorDamagedByMinorEvent> {
  public:
    std::string name() const override { return "HighStoneTowerBuff"; }
    std::string display() const override { return "高塔庇护"; }
    std::string description() const override { return "受到伤害-1，但不小于1"; }
    void onEventCallBack(server::MinorDamagedByMinorEvent& e) override;
    int piority() const override { return 1; }
};
