#pragma once
// Every heal its card receives gives it +1 power, kept after fights. Namesakes stand side by side.

#include "server/buffs/Buff.h"

namespace server {

class HealerPower final : public buffs::Buff, public ActionListener<MinorHealEvent> {
  public:
    HealerPower() { m_tag = BuffTag::Neutral; }
    std::string name() const override { return "HealerPower"; }
    void onEventCallBack(MinorHealEvent& e) override;
    int piority() const override { return -1; }

  protected:
    void onBuffEnable() override { listen<MinorHealEvent>(this); }
    void onBuffDisable() override { unlisten<MinorHealEvent>(this); }
};

}  // namespace server
