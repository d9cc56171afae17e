#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 白: its skill deals 18 Skill damage to its target.
class The_White : public BattleCard {
  public:
    int A_cardID() const override { return 41; }
    void C_useSkill() override;
};

}  // namespace server
