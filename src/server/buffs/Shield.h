#pragma once
// A temporary shield that absorbs damage of any source until its amount is spent. A namesake replaces
// its amount (and takes it away again when it is disabled).

#include "server/buffs/ListeningBuff.h"

namespace server {

class Shield final : public buffs::ListeningBuff<buffs::Buff, MinorDamagedEvent> {
  public:
    Shield(int amount, int time);
    std::string name() const override { return "Shield"; }
    std::string display() const override { return "临时护盾"; }
    std::string description() const override;
    void onEventCallBack(MinorDamagedEvent& e) override;
    int piority() const override { return 1; }
    int getAmount() const { return m_amount; }

  protected:
    bool onDuplicated(Buff& donor) override;
    void onUnDuplicated(Buff& donor) override;

  private:
    int m_amount;
    int m_time;
};

}  // namespace server
