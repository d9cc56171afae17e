#pragma once
// Before each attack turn of its card, 5 chances in 9 to heal it by 1.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_PineMountain.h"

class SE_PineMountain::PineMountainBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorActionEvent> {
  public:
    std::string name() const override { return "PineMountainBuff"; }
    std::string display() const override { return "松子!"; }
    std::string description() const override { return "攻击时50%恢复一滴血"; }
    void onEventCallBack(server::MinorActionEvent& e) override;
    int piority() const override { return 1; }
};
