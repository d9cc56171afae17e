/*
 * Changes the damage events it causes, and as a hero arms a listener that weakens the enemies at
 * the next fight start and then removes itself.
 */
#include "server/cards/The_Yue.h"

namespace server {

void The_Yue::onEventCallBack(MinorDamagedByMinorEvent& e) {
    if (e.getDamager() != this) return;
    Minor* victim = e.getMinor();
    // With 5 power, a victim at 4 takes 1 more damage; one at 5 loses 1 power instead.
    if (victim->getcurrentPower() < currentPower)
        e.setDamage(e.getDamage() + 1);
    else
        powerForFight(victim, -1);
}

bool The_Yue::TriggerUserSkill(int, Minor*) {
    listen<FightStartEvent>(this);
    return false;
}

void The_Yue::onEventCallBack(FightStartEvent&) {
    for (Minor* enemy : enemies()) powerForFight(enemy, -1);
    unlisten<FightStartEvent>(this);
}

}  // namespace server
