#pragma once
// Silence: its owner never uses its skill. Namesakes merge by adding.

#include "server/buffs/AddingBuff.h"
#include "server/buffs/ListeningBuff.h"

namespace server {

class Silenced final : public buffs::ListeningBuff<buffs::AddingBuff, MinorActionEvent> {
  public:
    explicit Silenced(BuffTag tag) { m_tag = tag; }
    std::string name() const override { return "Silenced"; }
    std::string display() const override { return "沉默"; }
    std::string description() const override { return "无法释放技能"; }
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 1; }
};

}  // namespace server
