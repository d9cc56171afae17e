#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 能量风暴: every damage aimed at it summons an energy body on its side's first free unlocked cell.
class Lv2_2_NengLiangFengBao : public BattleCard, public ActionListener<MinorDamagedEvent> {
  public:
    int A_cardID() const override { return 61; }
    void C_useSkill() override {}
    // Every damage reaches the plain damage list, so the card hears each hit once.
    void onEnable() override { listen<MinorDamagedEvent>(this); }
    void onEventCallBack(MinorDamagedEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
