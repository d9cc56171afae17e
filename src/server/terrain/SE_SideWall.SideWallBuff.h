#pragma once
// An attack of more than 2 from a card heals its card by 1 before it lands.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_SideWall.h"

class SE_SideWall::SideWallBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorDamagedByMinorEvent> {
  public:
    std::string name() const override { return "SideWallBuff"; }
    std::string display() const override { return "边境守护"; }
    std::string description() const override { return "受到伤害时侯恢复1血"; }
    void onEventCallBack(server::MinorDamagedByMinorEvent& e) override;
    int piority() const override { return 1; }
};
