/*
 * Declares a listener for the end of a fight; its base class makes it locked.
 */
#pragma once
// At each fight end its card gains 1 power.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_FirePlat.h"

// SE_FirePlat only forward-declares this nested class, so code that creates one must include this
// header.
class SE_FirePlat::FirePlatBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::FightFinishEvent> {
  public:
    std::string name() const override { return "FirePlatBuff"; }
    std::string display() const override { return "火焰献祭"; }
    std::string description() const override { return "每回合结束-1血"; }
    void onEventCallBack(server::FightFinishEvent& e) override;
    int piority() const override { return 3; }
};
