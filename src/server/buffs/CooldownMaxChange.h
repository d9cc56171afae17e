#pragma once
// A change of its card's maximum cooldown while enabled (ignored for a card whose cooldown cannot
// change), optionally only on cards of one group. Namesakes stand side by side.

#include "server/buffs/AmountBuff.h"

namespace server {

class CooldownMaxChange final : public buffs::AmountBuff {
  public:
    CooldownMaxChange(int amount, BuffTag tag) : AmountBuff(amount, std::nullopt, tag) {}
    // Only on cards whose group id is type.
    CooldownMaxChange(int amount, int type, BuffTag tag) : AmountBuff(amount, type, tag) {}
    std::string name() const override { return "CooldownChange"; }
    std::string display() const override { return "最大冷却变化"; }
    std::string description() const override { return "最大冷却" + std::to_string(m_amount); }

  protected:
    void change(Minor& card, int delta) override;
};

}  // namespace server
