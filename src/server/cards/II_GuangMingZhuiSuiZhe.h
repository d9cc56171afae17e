#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 光明追随者: its skill heals a random damaged ally by 1; each heal on its side weakens a strong enemy for
// the fight.
class II_GuangMingZhuiSuiZhe : public BattleCard, public ActionListener<MinorHealEvent> {
  public:
    int A_cardID() const override { return 4; }
    void C_useSkill() override;
    void onEnable() override { listen<MinorHealEvent>(this); }
    void onEventCallBack(MinorHealEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
