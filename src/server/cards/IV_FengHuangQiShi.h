#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 凤凰骑士: its skill burns every enemy for one turn; damage from a burning card to it is lowered by 1.
class IV_FengHuangQiShi : public BattleCard, public ActionListener<MinorDamagedByMinorEvent> {
  public:
    int A_cardID() const override { return 28; }
    void C_useSkill() override;
    void onEnable() override { listen<MinorDamagedByMinorEvent>(this); }
    void onEventCallBack(MinorDamagedByMinorEvent& e) override;
    int piority() const override { return 1; }
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
