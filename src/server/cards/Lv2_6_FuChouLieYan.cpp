/*
 * Survived hits feed both halves of this card: the damager is stored as the target of the skill,
 * and the damage is added to its power, which is what the skill later deals.
 */
#include "server/cards/Lv2_6_FuChouLieYan.h"

namespace server {

void Lv2_6_FuChouLieYan::onEnable() {
    listen<MinorDamagedByMinorEvent>(this);
    listen<MinorActionEvent>(this);
}

void Lv2_6_FuChouLieYan::onEventCallBack(MinorDamagedByMinorEvent& e) {
    // At 6 health a hit of 4 gives 4 power; a hit of 6 is ignored and leaves the remembered card
    // unchanged.
    if (e.getMinor() != this || e.getDamage() >= currentHealth) return;
    triggered();
    target.set(e.getDamager());
    powerForFight(this, e.getDamage());
}

void Lv2_6_FuChouLieYan::onEventCallBack(MinorActionEvent& e) {
    if (e.getMinor() == this && !e.isUseSkill()) e.setCancelled(true);
}

void Lv2_6_FuChouLieYan::C_useSkill() {
    Minor* t = lastAttacker();
    // Nothing is struck before a first survived hit or after the remembered card has left play.
    if (!t) return;
    affect(t);
    attackDamage(t, currentPower);
}

void Lv2_6_FuChouLieYan::CalWorthDegree(ServerGrid* cell, std::vector<worth>& terms) {
    setTerms(terms, {{1, Skill(cell)}, {0.5f, Action(cell)}, {0.5f, Power()}});
}

}  // namespace server
