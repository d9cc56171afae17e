#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 星月信使: its skill drains the strongest enemy by 2 power for the fight, and finishes it if that leaves it
// powerless.
class IV_XingYueXinShi : public BattleCard {
  public:
    int A_cardID() const override { return 8; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
