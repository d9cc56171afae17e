#pragma once
// Attack damage from a card to its card is 1 less, at least 1.

#include "server/buffs/ListeningBuff.h"
#include "server/terrain/EnviornmentBuff.h"
#include "server/terrain/SE_MuddyMarsh.h"

class SE_MuddyMarsh::MuddyMarshBuff final
    : public server::buffs::ListeningBuff<server::EnviornmentBuff, server::MinorDamagedByMinorEvent> {
  public:
    std::string name() const override { return "MuddyMarshBuff"; }
    std::string display() const override { return "泥泞之地"; }
    std::string description() const override { return "受到伤害-1，但不少于1"; }
    void onEventCallBack(server::MinorDamagedByMinorEvent& e) override;
    int piority() const override { return 1; }
};
