#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 净化师: its skill lays a light mountain on its own cell.
class III_JingHuaShi : public BattleCard {
  public:
    int A_cardID() const override { return 5; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
