#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 火之精灵: a burning enemy hit by an attack takes 2 Skill damage more.
class IV_HuoZhiJingLing : public BattleCard, public ActionListener<MinorDamagedByMinorEvent> {
  public:
    int A_cardID() const override { return 27; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDamagedByMinorEvent>(this); }
    void onEventCallBack(MinorDamagedByMinorEvent& e) override;
    int piority() const override { return -2; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
