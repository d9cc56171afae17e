#pragma once
// A change of its card's maximum health while enabled (current health follows). Namesakes with the
// same duration, tag and keep flag merge by summing.

#include "server/buffs/AmountBuff.h"

namespace server {

class HealthChange final : public buffs::SummingBuff {
  public:
    HealthChange(int amount, BuffTag tag) : SummingBuff(amount, std::nullopt, tag) {}
    std::string name() const override { return "HealthChange"; }
    std::string display() const override { return "生命值变化"; }
    std::string description() const override { return "生命值变化" + std::to_string(m_amount); }

  protected:
    void change(Minor& card, int delta) override;
};

}  // namespace server
