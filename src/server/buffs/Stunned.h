#pragma once
// Stun: its owner skips its turns. Namesakes merge by adding.

#include "server/buffs/AddingBuff.h"
#include "server/buffs/ListeningBuff.h"

namespace server {

class Stunned final : public buffs::ListeningBuff<buffs::AddingBuff, MinorActionEvent> {
  public:
    Stunned() { m_tag = BuffTag::Negative; }
    std::string name() const override { return "Stunned"; }
    std::string display() const override { return "晕眩"; }
    std::string description() const override { return "跳过自身回合"; }
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 1; }
};

}  // namespace server
