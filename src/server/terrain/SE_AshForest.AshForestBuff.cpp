/*
 * Reacts only to its own card's death, with that card attacking.
 */
#include "server/terrain/SE_AshForest.AshForestBuff.h"

#include "server/Minor.h"

void SE_AshForest::AshForestBuff::onEventCallBack(server::MinorDeathEvent& e) {
    if (aboutOwner(e)) m_owner->Attack(3);
}
