#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 秩序守护者: its skill raises its target's cooldown count by 2.
class I_ZhiXuShouHuZhe : public BattleCard {
  public:
    int A_cardID() const override { return 32; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
