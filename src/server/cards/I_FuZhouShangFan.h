#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 浮舟商贩: its skill gives 1 coin; as a hero it removes the target from play for coins equal to the round,
// twice.
class I_FuZhouShangFan : public BattleCard {
  public:
    int A_cardID() const override { return 12; }
    void C_useSkill() override;
    bool TriggerUserSkill(int useTime, Minor* target) override;
    void CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) override;

    static constexpr int kHeroUses = 2;
};

}  // namespace server
