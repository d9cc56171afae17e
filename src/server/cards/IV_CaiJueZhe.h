#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 裁决者: its damage to cards in the second and third rows is doubled; its skill has no effect.
class IV_CaiJueZhe : public BattleCard, public ActionListener<MinorDamagedByMinorEvent> {
  public:
    int A_cardID() const override { return 38; }
    // The rearmost enemy it would choose has nothing done to it, so no choice is made.
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDamagedByMinorEvent>(this); }
    void onEventCallBack(MinorDamagedByMinorEvent& e) override;
    int piority() const override { return 2; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
