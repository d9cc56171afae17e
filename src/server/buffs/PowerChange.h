#pragma once
// A change of its card's power while enabled (floored at 0), optionally only on cards of one group.
// Namesakes with the same duration, tag, keep flag and group limit merge by summing.

#include "server/buffs/AmountBuff.h"

namespace server {

class PowerChange final : public buffs::SummingBuff {
  public:
    PowerChange(int amount, BuffTag tag) : SummingBuff(amount, std::nullopt, tag) {}
    // Only on cards whose group id is type.
    PowerChange(int amount, int type, BuffTag tag) : SummingBuff(amount, type, tag) {}
    std::string name() const override { return "PowerChange"; }
    std::string display() const override { return "攻击力变化"; }
    std::string description() const override { return "攻击力变化" + std::to_string(m_amount); }

  protected:
    void change(Minor& card, int delta) override;
};

class GameController;
// The buff the fight loop gives every board card on every fifth pass: +1 power, locked, for the rest
// of the fight (the game's MatchServices::passBonus).
std::shared_ptr<Buff> makePassPowerBonus(GameController& game);

}  // namespace server
