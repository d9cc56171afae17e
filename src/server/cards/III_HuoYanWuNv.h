#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 火焰巫女: its skill burns its target, then hits it once for every burning on the board.
class III_HuoYanWuNv : public BattleCard {
  public:
    int A_cardID() const override { return 25; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
