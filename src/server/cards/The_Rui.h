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
    // A chain of these cards (two of them, or one with a fast ally) would make each other act without
    // end. So the card does not react while its own reaction runs or while its skill is making a card
    // act, and its skill does nothing while its skill is already making a card act: each card holds at
    // most one reaction and one skill on the stack, which bounds every chain.
    bool m_reacting = false;
    bool m_inducing = false;
};

}  // namespace server
