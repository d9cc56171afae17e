/*
 * Takes 1 off the attack damage carried by the event: 5 becomes 4, 1 stays 1.
 */
#include "server/terrain/SE_MuddyMarsh.MuddyMarshBuff.h"

#include <algorithm>
#include "server/Minor.h"

void SE_MuddyMarsh::MuddyMarshBuff::onEventCallBack(server::MinorDamagedByMinorEvent& e) {
    if (aboutOwner(e) && e.getType() == server::DamageType::Attack)
        e.setDamage(std::max(e.getDamage() - 1, 1));
}
