#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 月光魔典: its skill gives every enemy -2 power for the fight.
class The_Elin_YueGuangMoDian : public BattleCard {
  public:
    int A_cardID() const override { return 57; }
    void C_useSkill() override;
};

}  // namespace server
