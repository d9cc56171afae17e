#pragma once
// Recovery: its card is healed at each fight end. Namesakes stand side by side.

#include "server/buffs/ListeningBuff.h"

namespace server {

class RecoverEveryRound final : public buffs::ListeningBuff<buffs::Buff, FightFinishEvent> {
  public:
    explicit RecoverEveryRound(int amount) : m_amount(amount) { m_tag = BuffTag::Positive; }
    std::string name() const override { return "RecoverEveryRound"; }
    std::string display() const override { return "恢复"; }
    std::string description() const override { return "每回合结束时恢复" + std::to_string(m_amount); }
    void onEventCallBack(FightFinishEvent& e) override;
    int piority() const override { return 5; }

  private:
    int m_amount;
};

}  // namespace server
