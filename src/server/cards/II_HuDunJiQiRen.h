#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 护盾机器人: its skill shields the ally with the least health (ties: the later card).
class II_HuDunJiQiRen : public BattleCard {
  public:
    int A_cardID() const override { return 34; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
