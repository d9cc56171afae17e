#pragma once
// Burning: after each turn of its owner, 1 damage. Survives fights; namesakes merge by adding.

#include "server/buffs/AddingBuff.h"
#include "server/buffs/ListeningBuff.h"

namespace server {

class Flame final : public buffs::ListeningBuff<buffs::AddingBuff, MinorActionFinishEvent> {
  public:
    // duration in the owner's turns (-1: without end).
    Flame(int duration, BuffTag tag);
    std::string name() const override { return "Flame"; }
    std::string display() const override;
    std::string description() const override;
    void onEventCallBack(MinorActionFinishEvent& e) override;
    int piority() const override { return 5; }
};

}  // namespace server
