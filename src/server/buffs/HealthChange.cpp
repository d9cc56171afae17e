/*
 * Passes the signed delta on: a +3 buff sends 3, later -3.
 */
#include "server/buffs/HealthChange.h"

#include "server/Minor.h"

namespace server {

void HealthChange::change(Minor& card, int delta) {
    card.ChangeMaxHealth(delta);
}

}  // namespace server
