#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 无尽烈焰: its skill gives its side 2 coins.
class Lv2_6_WuJinLieYan : public BattleCard {
  public:
    int A_cardID() const override { return 67; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
