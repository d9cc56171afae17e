#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 实习生: its skill deals 3 Skill damage to a random enemy.
class I_ShiXiSheng : public BattleCard {
  public:
    int A_cardID() const override { return 21; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
