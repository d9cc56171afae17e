#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 老学究: its skill lays a burning land on an opponent's cell.
class II_LaoXueJiu : public BattleCard {
  public:
    int A_cardID() const override { return 23; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
