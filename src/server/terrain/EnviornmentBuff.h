#pragma once
// Base of the buffs that terrains define: locked (they cannot be stripped), and never merged with a
// namesake.

#include "server/buffs/Buff.h"

namespace server {

class EnviornmentBuff : public buffs::Buff {
  protected:
    EnviornmentBuff() { m_tag = BuffTag::Locked; }
};

}  // namespace server
