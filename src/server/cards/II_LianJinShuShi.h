#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 炼金术士: its skill deals 1 Skill damage to itself; each damage aimed at it gives 1 coin.
class II_LianJinShuShi : public BattleCard, public ActionListener<MinorDamagedEvent> {
  public:
    int A_cardID() const override { return 13; }
    void C_useSkill() override;
    // Every damage reaches the plain damage list, so the card hears each hit once.
    void onEnable() override { listen<MinorDamagedEvent>(this); }
    void onEventCallBack(MinorDamagedEvent& e) override;
    int piority() const override { return 4; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
