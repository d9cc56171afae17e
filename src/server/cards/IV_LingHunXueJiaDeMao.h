#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 灵魂血甲的猫: its skill pays 1 coin for a hit 3 stronger on a random enemy; without the coin it attacks
// normally.
class IV_LingHunXueJiaDeMao : public BattleCard {
  public:
    int A_cardID() const override { return 18; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    // The power its paid hit adds.
    static constexpr int kPaidPower = 3;
};

}  // namespace server
