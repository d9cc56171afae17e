#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 艾琳: its skill adds one 月光魔典 and one 圣光魔典 to its side's deck.
class The_Elin : public BattleCard {
  public:
    int A_cardID() const override { return 56; }
    void C_useSkill() override;
};

}  // namespace server
