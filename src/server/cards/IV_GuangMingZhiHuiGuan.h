#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 光明指挥官: the normal attacks of its other allies go to its own target.
class IV_GuangMingZhiHuiGuan : public BattleCard, public ActionListener<MinorActionEvent> {
  public:
    int A_cardID() const override { return 7; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorActionEvent>(this); }
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
