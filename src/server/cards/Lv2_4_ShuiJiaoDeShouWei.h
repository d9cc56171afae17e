#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 睡觉的守卫: a damage it will survive wakes it: 10 coins and 5 power for the fight.
class Lv2_4_ShuiJiaoDeShouWei : public BattleCard, public ActionListener<MinorDamagedEvent> {
  public:
    int A_cardID() const override { return 64; }
    void C_useSkill() override {}
    // Every damage reaches the plain damage list, so the card hears each hit once.
    void onEnable() override { listen<MinorDamagedEvent>(this); }
    void onEventCallBack(MinorDamagedEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
