#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 圣光魔典: its skill heals every ally by its missing health.
class The_Elin_ShengGuangMoDian : public BattleCard {
  public:
    int A_cardID() const override { return 58; }
    void C_useSkill() override;
};

}  // namespace server
