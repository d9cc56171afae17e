#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 月蚀: its skill hurts enemies at exactly 3 power and drains those above; as a hero it weakens the enemies
// at every fight start.
class V_YueShi : public BattleCard, public ActionListener<FightStartEvent> {
  public:
    int A_cardID() const override { return 10; }
    void C_useSkill() override;
    void InitUserSkill() override { listen<FightStartEvent>(this); }
    void onEventCallBack(FightStartEvent& e) override;
    int piority() const override { return 4; }
    // The share of enemies above 2 power; 0 while the other side has no card.
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
