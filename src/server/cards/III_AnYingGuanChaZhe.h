#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 暗影观察者: every enemy that finishes a turn takes 1 Skill damage.
class III_AnYingGuanChaZhe : public BattleCard, public ActionListener<MinorActionFinishEvent> {
  public:
    int A_cardID() const override { return 53; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorActionFinishEvent>(this); }
    void onEventCallBack(MinorActionFinishEvent& e) override;
    int piority() const override { return 5; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
