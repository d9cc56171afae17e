/*
 * Keeps one flag across two events: a damage event sets it and a fight start clears it, so the
 * immunity is renewed per fight.
 */
#pragma once
// A group-1 card ignores the first damage of each fight.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_LightMountain.h"

class SE_LightMountain::LightMountainBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorDamagedEvent,
                                          server::FightStartEvent> {
  public:
    std::string name() const override { return "LightMountainBuff"; }
    std::string display() const override { return "光明免疫"; }
    std::string description() const override { return "清耀城随从免疫每次战斗中受到的第一次伤害"; }
    void onEventCallBack(server::MinorDamagedEvent& e) override;
    void onEventCallBack(server::FightStartEvent& e) override;
    int piority() const override { return 1; }

  private:
    // False means the immunity is unspent; a new buff starts that way, so it can block damage
    // before its first FightStartEvent.
    bool m_isattacked = false;
};
