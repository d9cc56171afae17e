#pragma once
// Base of the buffs whose namesakes merge by adding (Flame, Silenced, Stunned): the host takes every
// namesake, becomes locked if it is, survives fights if either does, adds its turns (an unlimited one
// on either side makes the host unlimited), and disables itself when a merged namesake is disabled.

#include "server/buffs/Buff.h"

namespace server::buffs {

class AddingBuff : public Buff {
  protected:
    bool onDuplicated(Buff& donor) override;
    void onUnDuplicated(Buff& donor) override;
};

}  // namespace server::buffs
