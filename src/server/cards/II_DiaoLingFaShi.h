#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 凋零法师: its skill curses its target until the end of the fight.
class II_DiaoLingFaShi : public BattleCard {
  public:
    int A_cardID() const override { return 52; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
