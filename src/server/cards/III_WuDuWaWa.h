#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 巫毒娃娃: when it dies by a card, that card takes 10 Skill damage.
class III_WuDuWaWa : public BattleCard, public ActionListener<MinorDeathEvent> {
  public:
    int A_cardID() const override { return 15; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDeathEvent>(this); }
    void onEventCallBack(MinorDeathEvent& e) override;
    int piority() const override { return 3; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
