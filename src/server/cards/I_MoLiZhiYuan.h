#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 魔力之源: its skill gives 1 coin.
class I_MoLiZhiYuan : public BattleCard {
  public:
    int A_cardID() const override { return 70; }
    void C_useSkill() override;
};

}  // namespace server
