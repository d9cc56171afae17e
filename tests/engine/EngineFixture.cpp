/*
 * Counts trigger enters and exits and keeps the other collider's node in lastOther, which each
 * call overwrites.
 */
#include "EngineFixture.h"

#include "engine/Physics2D.h"

namespace enginetest {

void CardBehaviour::onTriggerEnter2D(engine::BoxCollider2D* other) {
    ++triggerEnters;
    lastOther = engine::NodeRef(other->node());
}

void CardBehaviour::onTriggerExit2D(engine::BoxCollider2D* other) {
    ++triggerExits;
    lastOther = engine::NodeRef(other->node());
}

}  // namespace enginetest
