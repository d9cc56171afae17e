#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 奈西: its skill heals itself and gives every own cell a terrain of one random group; as a hero all its
// side's cells are unlocked.
class The_Nancy : public BattleCard {
  public:
    int A_cardID() const override { return 45; }
    void C_useSkill() override;
    void InitUserSkill() override;

    static constexpr int kSelfHeal = 100;
};

}  // namespace server
