#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 光明之神: every other ally that is healed gains 1 health and 1 power for the fight.
class V_GuangMingZhiShen : public BattleCard, public ActionListener<MinorHealEvent> {
  public:
    int A_cardID() const override { return 9; }
    void C_useSkill() override {}
    void onEnable() override { listen<MinorHealEvent>(this); }
    void onEventCallBack(MinorHealEvent& e) override;
    int piority() const override { return -1; }
};

}  // namespace server
