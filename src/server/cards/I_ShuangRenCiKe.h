#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 双刃刺客: before each of its turns it first hits a damaged target with its power.
class I_ShuangRenCiKe : public BattleCard, public ActionListener<MinorActionEvent> {
  public:
    int A_cardID() const override { return 51; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorActionEvent>(this); }
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return 4; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
