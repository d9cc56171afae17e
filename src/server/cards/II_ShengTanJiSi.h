#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 圣坛祭司: its skill heals every ally by 2.
class II_ShengTanJiSi : public BattleCard {
  public:
    int A_cardID() const override { return 3; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
