#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 黑暗风暴: every turn of it goes to a random enemy; its skill gives it 1 power for good.
class Lv1_5_HeiAnFengBao : public BattleCard, public ActionListener<MinorActionEvent> {
  public:
    int A_cardID() const override { return 49; }
    void C_useSkill() override;
    void onEnable() override { listen<MinorActionEvent>(this); }
    // Its own turn, skill or attack, takes a random enemy as its target.
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
