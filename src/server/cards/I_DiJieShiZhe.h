#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 缔结使者: strengthens a random ally at each fight start; as a hero, one ally for good after each fight.
class I_DiJieShiZhe : public BattleCard,
                      public ActionListener<FightStartEvent>,
                      public ActionListener<FightFinishEvent> {
  public:
    int A_cardID() const override { return 2; }
    void C_useSkill() override {}
    void onEnable() override { listen<FightStartEvent>(this); }
    void InitUserSkill() override { listen<FightFinishEvent>(this); }
    // On the board: at each fight start a random ally gets +1/+1 for the fight.
    void onEventCallBack(FightStartEvent& e) override;
    // As a hero: after each fight a random ally gets +1/+1 for good.
    void onEventCallBack(FightFinishEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
