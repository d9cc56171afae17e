/*
 * Turns the delta into an absolute maximum: 3 with -1 asks for 2.
 */
#include "server/buffs/CooldownMaxChange.h"

#include "server/Minor.h"

namespace server {

void CooldownMaxChange::change(Minor& card, int delta) {
    card.SetMaxCooldown(card.getMaxCooldown() + delta);
}

}  // namespace server
