#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 诅咒师: its skill lays a shadow on its target's cell.
class III_ZuZhouShi : public BattleCard {
  public:
    int A_cardID() const override { return 16; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
