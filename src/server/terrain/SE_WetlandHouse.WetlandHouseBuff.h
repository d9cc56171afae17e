/*
 * Answers MinorActionEvent at priority 1, while StoneMountainBuff answers the same event at -4;
 * that is why the extra attack comes before the skill here and after it there.
 */
#pragma once
// Before each skill turn its card attacks its normal target with strength 1.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_WetlandHouse.h"

class SE_WetlandHouse::WetlandHouseBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorActionEvent> {
  public:
    // Setting the tag in the constructor gives every instance Locked without initBuff having to
    // pass it.
    WetlandHouseBuff() { m_tag = server::BuffTag::Locked; }
    std::string name() const override { return "WetlandHouseBuff"; }
    std::string display() const override { return "女巫魔法"; }
    std::string description() const override { return "释放技能时对敌方造成额外1点伤害"; }
    void onEventCallBack(server::MinorActionEvent& e) override;
    int piority() const override { return 1; }
};
