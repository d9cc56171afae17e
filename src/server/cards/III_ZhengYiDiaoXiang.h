#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 正义雕像: its skill heals itself 1 to 4; at full health it then strikes its target with its power.
class III_ZhengYiDiaoXiang : public BattleCard {
  public:
    int A_cardID() const override { return 6; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
