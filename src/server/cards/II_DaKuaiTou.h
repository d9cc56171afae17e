#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 大块头: numbers only.
class II_DaKuaiTou : public BattleCard {
  public:
    int A_cardID() const override { return 69; }
    void C_useSkill() override {}
};

}  // namespace server
