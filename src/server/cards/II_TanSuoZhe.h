#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 探索者: its first placement refreshes its side's shop.
class II_TanSuoZhe : public BattleCard {
  public:
    int A_cardID() const override { return 33; }
    void C_useSkill() override {}
    void onEnable() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
