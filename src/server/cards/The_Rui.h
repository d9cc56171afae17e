#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 锐: its skill makes another ally act at once (one step nearer its skill); it acts itself after each skill of an ally; as a hero it readies the target's skill, twice.
class The_Rui : public BattleCard, public ActionListener<MinorActionEvent> {
public:
    int A_cardID() const override { return 47; }
    void C_useSkill() override;
    bool TriggerUserSkill(int useTime, Minor* target) override;
    void onEnable() override { listen<MinorActionEvent>(this); }
    void onEventCallBack(MinorActionEvent& e) override;
    int piority() const override { return -1; }

    static constexpr int kHeroUses = 2;
    // Draws after the first while the pick is itself or spent, then while it is itself.
    static constexpr int kRedraws = 15;
    static constexpr int kSelfRedraws = 5;

private:
    // Set while this card makes a card act (its skill, or its own turn after an ally's skill): a chain of
    // them (two of these, or one with a fast ally) then ends instead of recursing without end.
    bool m_inducing = false;
};

}  // namespace server
