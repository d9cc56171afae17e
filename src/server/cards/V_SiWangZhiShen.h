#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 死亡之神: every other ally's death gives it 1 health for good.
class V_SiWangZhiShen : public BattleCard, public ActionListener<MinorDeathEvent> {
  public:
    int A_cardID() const override { return 20; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDeathEvent>(this); }
    void onEventCallBack(MinorDeathEvent& e) override;
    int piority() const override { return -2; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
