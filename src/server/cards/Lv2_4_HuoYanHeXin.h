#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 火焰核心: its skill sets opponent cells burning by chance and gains 1 power for the fight per cell.
class Lv2_4_HuoYanHeXin : public BattleCard {
  public:
    int A_cardID() const override { return 63; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    // A cell burns when the draw is above this.
    static constexpr double kBurnAbove = 0.4;
};

}  // namespace server
