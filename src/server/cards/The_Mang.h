#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 芒: its skill deals its missing health as Skill damage to every enemy in its lane; as a hero it removes the
// target from play for coins equal to the round, once.
class The_Mang : public BattleCard {
  public:
    int A_cardID() const override { return 46; }
    void C_useSkill() override;
    bool TriggerUserSkill(int useTime, Minor* target) override;

    static constexpr int kHeroUses = 1;
};

}  // namespace server
