#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 火焰杂耍者: its skill hits up to two random enemies for 1 and sets them burning for two turns.
class II_HuoYanZaShuaZhe : public BattleCard {
  public:
    int A_cardID() const override { return 24; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
