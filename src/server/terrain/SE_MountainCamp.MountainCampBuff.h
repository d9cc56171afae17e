#pragma once
// At each fight end its card flashes and its side gains 1 coin.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_MountainCamp.h"

class SE_MountainCamp::MountainCampBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::FightFinishEvent> {
  public:
    std::string name() const override { return "MountainCampBuff"; }
    std::string display() const override { return "营地补给"; }
    std::string description() const override { return "战斗结束时获得1星币"; }
    void onEventCallBack(server::FightFinishEvent& e) override;
    int piority() const override { return 1; }
};
