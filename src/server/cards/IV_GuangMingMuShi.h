#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 光明牧师: its skill lays a shelter on its own cell.
class IV_GuangMingMuShi : public BattleCard {
  public:
    int A_cardID() const override { return 72; }
    void C_useSkill() override;
};

}  // namespace server
