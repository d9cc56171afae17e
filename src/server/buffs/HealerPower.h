#pragma once
// Every heal its card receives gives it +1 power, kept after fights. Namesakes stand side by side.

#include "server/buffs/ListeningBuff.h"

namespace server {

class HealerPower final : public buffs::ListeningBuff<buffs::Buff, MinorHealEvent> {
  public:
    HealerPower() { m_tag = BuffTag::Neutral; }
    std::string name() const override { return "HealerPower"; }
    void onEventCallBack(MinorHealEvent& e) override;
    int piority() const override { return -1; }
};

}  // namespace server
