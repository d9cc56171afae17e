#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 见习牧师: its skill heals a random damaged ally by 2; as a hero it heals the target by 2, five times.
class I_ShiXiMuShi : public BattleCard {
  public:
    int A_cardID() const override { return 1; }
    void C_useSkill() override;
    bool TriggerUserSkill(int useTime, Minor* target) override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    static constexpr int kHeroUses = 5;
};

}  // namespace server
