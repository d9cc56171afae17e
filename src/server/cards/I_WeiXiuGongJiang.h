#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 维修工匠: after each of its turns a random ally with a cooldown to lower gets it lowered by 1.
class I_WeiXiuGongJiang : public BattleCard, public ActionListener<MinorActionFinishEvent> {
  public:
    int A_cardID() const override { return 31; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorActionFinishEvent>(this); }
    void onEventCallBack(MinorActionFinishEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    // Draws after the first while the pick has no cooldown to lower.
    static constexpr int kRedraws = 50;
};

}  // namespace server
