#pragma once
// A curse: every damage its card takes is one more. Namesakes stand side by side.

#include "server/buffs/ListeningBuff.h"

namespace server {

class Curse final : public buffs::ListeningBuff<buffs::Buff, MinorDamagedEvent> {
  public:
    explicit Curse(int duration) {
        m_tag = BuffTag::Negative;
        m_keepTime = duration;
    }
    std::string name() const override { return "Curse"; }
    std::string display() const override { return "诅咒"; }
    std::string description() const override { return "受到所有伤害+1"; }
    void onEventCallBack(MinorDamagedEvent& e) override;
    int piority() const override { return 3; }
};

}  // namespace server
