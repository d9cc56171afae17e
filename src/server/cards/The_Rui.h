#pragma once
#include "server/cards/BattleCard.h"

namespace server {

// 锐: its skill makes another ally act at once (one step nearer its skill); it acts itself after each skill
// of an ally; as a hero it readies the target's skill, twice.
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
    // end. So no such card reacts to a skill used inside the reaction of one of them, and its skill does
    // nothing while its skill is already making a card act: a chain holds at most one reaction, and each
    // card at most one skill, on the stack. Sibling reactions (several of them reacting to one ally's
    // skill) and the reaction to the skill its own skill made an ally use still happen.
    bool m_inducing = false;
};

}  // namespace server
