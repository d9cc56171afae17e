#include "server/ActionEventHandler.h"

#include "net/Protocol.h"
#include "server/Minor.h"

namespace server {

const char* damageTypeName(DamageType t) {
    switch (t) {
        case DamageType::Attack:
            return proto::value::DamageAttack;
        case DamageType::Skill:
            return proto::value::DamageSkill;
        case DamageType::Environment:
            return proto::value::DamageEnvironment;
        case DamageType::Buff:
            return proto::value::DamageBuff;
    }
    return proto::value::DamageAttack;
}

void ActionEventHandler::unregisterAll() {
    std::lock_guard<std::recursive_mutex> lk(m_);
    m_intoboard.clear();
    m_fightfinish.clear();
    m_fightstart.clear();
    m_action.clear();
    m_actionfinish.clear();
    m_damaged.clear();
    m_damagedbyMinor.clear();
    m_death.clear();
    m_protected.clear();
    m_heal.clear();
}

// The live list is read again at every step: a listener may unregister itself or others, or register
// new ones (appended at the end, so first reached at the next lower priority).
template <class T>
void ActionEventHandler::walk(std::vector<ActionListener<T>*>& list, T& e, int p) {
    for (long i = static_cast<long>(list.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= list.size()) continue;
        ActionListener<T>* l = list[static_cast<size_t>(i)];
        if (l->piority() == p) l->onEventCallBack(e);
    }
}

template <class T>
void ActionEventHandler::walkAll(std::vector<ActionListener<T>*>& list, T& e, bool after) {
    const int high = after ? 0 : 5;
    for (int p = high; p > high - 5; --p) walk(list, e, p);
}

void ActionEventHandler::callEvent(Event* target, bool after) {
    if (!target) return;
    std::lock_guard<std::recursive_mutex> lk(m_);
    if (auto* me = dynamic_cast<MinorEvent*>(target)) {
        Minor* subject = me->getMinor();
        if (!subject || subject->GetMinorStatus() != MinorStatus::ChessBoard) return;
    }
    if (auto* e = dynamic_cast<MinorIntoBoardEvent*>(target)) walkAll(m_intoboard, *e, after);
    if (auto* e = dynamic_cast<FightFinishEvent*>(target)) walkAll(m_fightfinish, *e, after);
    if (auto* e = dynamic_cast<FightStartEvent*>(target)) walkAll(m_fightstart, *e, after);
    if (auto* e = dynamic_cast<MinorActionEvent*>(target)) walkAll(m_action, *e, after);
    if (auto* e = dynamic_cast<MinorActionFinishEvent*>(target)) walkAll(m_actionfinish, *e, after);
    if (auto* e = dynamic_cast<MinorDamagedEvent*>(target)) {
        auto* byMinor = dynamic_cast<MinorDamagedByMinorEvent*>(target);
        const int high = after ? 0 : 5;
        for (int p = high; p > high - 5; --p) {
            if (byMinor) walk(m_damagedbyMinor, *byMinor, p);
            walk(m_damaged, *e, p);
        }
    }
    if (auto* e = dynamic_cast<MinorDeathEvent*>(target)) walkAll(m_death, *e, after);
    if (auto* e = dynamic_cast<MinorHealEvent*>(target)) walkAll(m_heal, *e, after);
    if (auto* e = dynamic_cast<MinorProtectedEvent*>(target)) walkAll(m_protected, *e, after);
}

}  // namespace server
