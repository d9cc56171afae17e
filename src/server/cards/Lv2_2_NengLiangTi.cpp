/*
 * Skill and own death share one heal of 2, which is skipped once the linked storm is gone.
 */
#include "server/cards/Lv2_2_NengLiangTi.h"

namespace server {

void Lv2_2_NengLiangTi::healStorm() {
    Minor* s = storm();
    if (!s) return;
    affect(s);
    s->Heal(2);
}

void Lv2_2_NengLiangTi::onEventCallBack(MinorDeathEvent& e) {
    if (e.getMinor() == this) healStorm();
}

}  // namespace server
