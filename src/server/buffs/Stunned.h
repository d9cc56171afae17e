#pragma once
// Stun: its owner skips its turns. Namesakes merge by adding.

#include "server/buffs/AddingBuff.h"

namespace server {

class Stunned final : public buffs::AddingBuff, public ActionListener<MinorActionEvent> {
  public:
    Stunned() { m_tag = BuffTag::Negative; }
    std::string name() const override { return "Stunned"; }
    std::string display() const override { return "晕眩"; }
    std::string description() const override { return "跳过自身回合"; }
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 1; }

  protected:
    void onBuffEnable() override { listen<MinorActionEvent>(this); }
    void onBuffDisable() override { unlisten<MinorActionEvent>(this); }
};

}  // namespace server
