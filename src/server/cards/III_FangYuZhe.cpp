/*
 * Lowers damage by rewriting the amount in the event while it is being delivered.
 */
#include "server/cards/III_FangYuZhe.h"

#include <algorithm>

namespace server {

void III_FangYuZhe::onEventCallBack(MinorDamagedByMinorEvent& e) {
    if (e.getMinor() != this) return;
    triggered();
    // The floor keeps a hit of 0 at 0 instead of turning it into -1; a hit of 3 becomes 2.
    e.setDamage(std::max(0, e.getDamage() - 1));
}

}  // namespace server
