#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 时空战士: an attack it survives makes it act again at once.
class III_ShiKongZhanShi : public BattleCard, public ActionListener<MinorDamagedEvent> {
  public:
    int A_cardID() const override { return 35; }
    void C_useSkill() override {}
    // Every damage reaches the plain damage list, so the card hears each hit once.
    void onEnable() override { listen<MinorDamagedEvent>(this); }
    void onEventCallBack(MinorDamagedEvent& e) override;
    int piority() const override { return -3; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
