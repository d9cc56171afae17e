#pragma once
// After each skill turn its card attacks its normal target with strength 1 (last of all).

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_StoneMountain.h"

class SE_StoneMountain::StoneMountainBuff final
    : public server::buffs::ListeningBuff<server::buffs::Buff, server::MinorActionEvent> {
  public:
    StoneMountainBuff() { m_tag = server::BuffTag::Locked; }
    std::string name() const override { return "StoneMountainBuff"; }
    std::string display() const override { return "乱石"; }
    std::string description() const override { return "释放技能时对敌方造成额外1点伤害"; }
    void onEventCallBack(server::MinorActionEvent& e) override;
    int piority() const override { return -4; }
};
