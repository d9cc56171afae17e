/*
 * Reacts to FightFinishEvent alone and keeps no state of its own, so the trade of health for power
 * repeats at each fight end while the buff is listening.
 */
#pragma once
// At each fight end its card gains 1 power, then takes 2 damage.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_ParasiticVine.h"

class SE_ParasiticVine::ParasiticVineBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::FightFinishEvent> {
  public:
    std::string name() const override { return "ParasiticVineBuff"; }
    std::string display() const override { return "恢复"; }
    std::string description() const override { return "每回合结束时永久-2血+1攻"; }
    void onEventCallBack(server::FightFinishEvent& e) override;
    int piority() const override { return 1; }
};
