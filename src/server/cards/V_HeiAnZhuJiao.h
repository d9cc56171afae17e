#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 黑暗主教: its skill lays a shadow under a random enemy and deals it 1 Skill damage.
class V_HeiAnZhuJiao : public BattleCard {
  public:
    int A_cardID() const override { return 55; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
