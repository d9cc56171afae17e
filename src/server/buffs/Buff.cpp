/*
 * Moves a buff through its life on a card. setOwner either merges it into a namesake, which then
 * carries the effect, or enables it in its own right with an id, a fight-end listener and a place
 * in the card's list. disableBuff undoes whichever of the two happened. It is reached from the
 * turn countdown, the fight-end listener, clearBuff and destroy, so it must tolerate repeated
 * calls.
 */
#include "server/buffs/Buff.h"

#include "core/Log.h"
#include "net/Message.h"
#include "net/Protocol.h"
#include "server/Minor.h"

namespace server::buffs {

// --- Fight-end listener ---

Buff::BuffEndListener::BuffEndListener(Buff* buff, GameController* con) : buff(buff), con(con) {
    if (con && con->handler) con->handler->registerEvent<FightFinishEvent>(this);
}

void Buff::BuffEndListener::Destroy() {
    if (destroyed_) return;
    // Set before unregistering, so a repeated call returns at once.
    destroyed_ = true;
    if (con && con->handler) con->handler->unregisterEvent<FightFinishEvent>(this);
    buff = nullptr;
    con = nullptr;
}

void Buff::BuffEndListener::onEventCallBack(FightFinishEvent&) {
    // Destroy clears the member, so the disabling below needs this copy.
    Buff* b = buff;
    if (!b) {
        Destroy();
        return;
    }
    if (!b->m_keepWhenFinishFight) {
        Destroy();
        b->disableBuff();
    }
    // This also drops the listener of a buff that survives fights but has already left its card.
    if (!b->getOwner()) Destroy();
}

// --- Buff ---

Buff::Buff() = default;
Buff::~Buff() = default;

void Buff::takeTagAndKeep(const Buff& donor) {
    if (donor.getTag() == BuffTag::Locked) m_tag = BuffTag::Locked;
    if (donor.getKeepWhenFinishFight()) m_keepWhenFinishFight = true;
}

void Buff::setOwner(Minor* owner) {
    if (!owner) {
        disableBuff();
        attached = nullptr;
        m_owner = nullptr;
        isAttached = false;
        return;
    }
    GameController* game = owner->getController();
    if (!game) {
        Log::Error("buff " + name() + " cannot be given to a card that has not joined a match");
        return;
    }
    if (!isAttached) m_controller = game;
    // Leaves the previous card or host first, so that the effect is not on two cards at once.
    disableBuff();
    attached = nullptr;
    isAttached = false;
    // Retained once however often the buff changes cards. shared_from_this needs a shared_ptr to
    // own the buff already.
    if (!m_retained) {
        game->retain(shared_from_this());
        m_retained = true;
    }
    // Only the first namesake in the list is asked. If it refuses, the buff stands beside it; if
    // it accepts, this buff keeps a null m_owner and is neither listed nor announced.
    for (const auto& other : owner->getBuffList()) {
        if (other->name() != name()) continue;
        Buff* hostBuff = of(other.get());
        if (hostBuff && hostBuff != this && hostBuff->onDuplicated(*this)) {
            isAttached = true;
            attached = hostBuff;
            return;
        }
        break;
    }
    m_controller = game;
    // The id comes first: when the range is used up the giver hears of it and nothing has changed.
    if (m_uniqueId.empty()) m_uniqueId = std::to_string(game->acquireBuffId());
    m_owner = owner;
    // A listener that is still registered is reused, so giving the buff again does not register a
    // second one.
    if (!ls || ls->isDestroyed()) {
        if (ls) m_spentListeners.push_back(std::move(ls));
        ls = std::make_unique<BuffEndListener>(this, game);
    }
    owner->addBuff(shared_from_this());
    // Needs m_owner and the id set above, and precedes onBuffEnable so that messages caused by the
    // effect follow the buff's introduction.
    sendToAll(proto::type::InitBuff, true);
    onBuffEnable();
}

void Buff::disableBuff() {
    if (isAttached) {
        // Cleared before the host is told, so a nested call cannot undo the merge twice.
        isAttached = false;
        if (attached) attached->onUnDuplicated(*this);
        return;
    }
    if (!m_owner) return;
    // Keeps the buff alive while it leaves its card's list.
    auto self = shared_from_this();
    // Undoing the effect and sending the message both read m_owner, so they come before it is
    // cleared.
    onBuffDisable();
    sendToAll(proto::type::DisableBuff, false);
    Minor* owner = m_owner;
    // Cleared before the removal, so a disableBuff call made from there finds no owner and stops.
    m_owner = nullptr;
    owner->removeBuff(this);
}

void Buff::clearBuff() {
    if (m_tag != BuffTag::Locked) disableBuff();
}

void Buff::triggerBuff() {
    if (m_owner) sendToAll(proto::type::TriggerBuff, false);
}

void Buff::actionFinish() {
    if (m_keepTime < 0) return;
    // With 2 turns the first call leaves 1, and the second sees 1 and disables the buff.
    const int was = m_keepTime--;
    if (was == 1) disableBuff();
}

void Buff::destroy() {
    // The match pointer goes last, because disabling still uses it to unregister listeners and
    // send messages.
    if (ls) ls->Destroy();
    disableBuff();
    m_owner = nullptr;
    m_controller = nullptr;
}

void Buff::sendToAll(const char* type, bool withTexts) {
    if (!m_controller || !m_owner) return;
    Message m;
    m.setIdentity(proto::id::Minor);
    m.add(proto::key::Type, type);
    if (withTexts) m.add(proto::key::BuffName, name());
    m.add(proto::key::Uuid, m_owner->getUniqueId());
    m.add(proto::key::BuffUuid, m_uniqueId);
    if (withTexts) {
        m.add(proto::key::BuffDisplay, display());
        m.add(proto::key::BuffDescription, description());
    }
    m_controller->SendToAll(m);
}

}  // namespace server::buffs
