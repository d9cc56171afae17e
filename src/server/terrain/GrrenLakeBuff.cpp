/*
 * Adds a separate HealthChange at each event, and nothing without an owner.
 */
#include "server/terrain/GrrenLakeBuff.h"

#include "server/buffs/HealthChange.h"

namespace server {

void GrrenLakeBuff::onEventCallBack(FightStartEvent&) {
    if (m_owner) std::make_shared<HealthChange>(1, BuffTag::Positive)->setOwner(m_owner);
}

}  // namespace server
