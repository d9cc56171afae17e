#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 暗影魔典: its skill deals its power as Skill damage to every enemy.
class Lv1_6_AnYingMoDian : public BattleCard {
  public:
    int A_cardID() const override { return 60; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
