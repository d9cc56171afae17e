#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 灵魂收集者: each death of another card of its side gives 1 coin.
class II_LingHunShouJiZhe : public BattleCard, public ActionListener<MinorDeathEvent> {
  public:
    int A_cardID() const override { return 14; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDeathEvent>(this); }
    void onEventCallBack(MinorDeathEvent& e) override;
    int piority() const override { return 0; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
