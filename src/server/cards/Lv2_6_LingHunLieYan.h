#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 灵魂烈焰: its skill makes another ally with a skill cycle use its skill at its next turn.
class Lv2_6_LingHunLieYan : public BattleCard {
  public:
    int A_cardID() const override { return 65; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    static constexpr int kDraws = 21;
};

}  // namespace server
