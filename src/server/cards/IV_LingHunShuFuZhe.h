#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 灵魂束缚者: its skill stuns its target for its next two turns, across a fight's end.
class IV_LingHunShuFuZhe : public BattleCard {
  public:
    int A_cardID() const override { return 17; }
    void C_useSkill() override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;
};

}  // namespace server
