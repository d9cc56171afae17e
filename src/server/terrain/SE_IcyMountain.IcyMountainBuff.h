/*
 * Declares a listener for card actions; its base class makes it locked.
 */
#pragma once
// After each skill turn of its card, 2 damage to the card.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_IcyMountain.h"

// SE_IcyMountain only forward-declares this nested class, so its initBuff needs this full
// definition to create one.
class SE_IcyMountain::IcyMountainBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorActionEvent> {
  public:
    std::string name() const override { return "IcyMountainBuff"; }
    std::string display() const override { return "寒冰刺骨"; }
    std::string description() const override { return "释放技能时-2血"; }
    void onEventCallBack(server::MinorActionEvent& e) override;
    int piority() const override { return -1; }
};
