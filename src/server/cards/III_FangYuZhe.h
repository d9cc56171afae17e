#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 防御者: damage from a card to it is lowered by 1.
class III_FangYuZhe : public BattleCard, public ActionListener<MinorDamagedByMinorEvent> {
  public:
    int A_cardID() const override { return 71; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorDamagedByMinorEvent>(this); }
    void onEventCallBack(MinorDamagedByMinorEvent& e) override;
    int piority() const override { return 3; }
};

}  // namespace server
