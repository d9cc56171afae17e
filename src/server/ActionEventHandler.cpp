/*
 * Delivers a battle event to the listeners of its class, from high priority to low. callEvent()
 * gets the matching lists from routeOf(), which remembers them per class, and walks them once for
 * each of the five priorities of the phase. The recursive mutex is held throughout, so a listener
 * may raise further events or change the lists from the same thread, while other threads wait. A
 * nested event is finished before the outer one goes on.
 */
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
    // Reached only by a value outside the four cases, which is then named an attack.
    return proto::value::DamageAttack;
}

// The routes stay, as they depend only on the event's class. A walk in progress finds its list
// empty and calls nobody further.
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
    // Backwards, so the latest registration of a priority comes first, and a listener that removes
    // itself shifts none still to come: when C leaves A, B, C, the next index still finds B. The
    // index is signed so that an empty list starts at -1.
    for (long i = static_cast<long>(list.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= list.size()) continue;
        ActionListener<T>* l = list[static_cast<size_t>(i)];
        if (l->piority() == p) l->onEventCallBack(e);
    }
}

template <class T>
void ActionEventHandler::walkAll(std::vector<ActionListener<T>*>& list, T& e, bool after) {
    // A listener whose priority lies outside 5 to -4 is never called.
    const int high = after ? 0 : 5;
    for (int p = high; p > high - 5; --p) walk(list, e, p);
}

ActionEventHandler::Route ActionEventHandler::routeOf(Event* e) {
    // Found once per event class, by the casts that decide it; every later event of the class goes
    // straight to its lists.
    auto [it, fresh] = routes_.try_emplace(std::type_index(typeid(*e)));
    if (!fresh) return it->second;
    Route& r = it->second;
    r.minor = dynamic_cast<MinorEvent*>(e) != nullptr;
    auto mark = [&](bool is, unsigned bit) {
        if (is) r.lists |= bit;
    };
    mark(dynamic_cast<MinorIntoBoardEvent*>(e), IntoBoard);
    mark(dynamic_cast<FightFinishEvent*>(e), FightFinish);
    mark(dynamic_cast<FightStartEvent*>(e), FightStart);
    mark(dynamic_cast<MinorActionEvent*>(e), Action);
    mark(dynamic_cast<MinorActionFinishEvent*>(e), ActionFinish);
    mark(dynamic_cast<MinorDamagedEvent*>(e), Damaged);
    mark(dynamic_cast<MinorDamagedByMinorEvent*>(e), DamagedByMinor);
    mark(dynamic_cast<MinorDeathEvent*>(e), Death);
    mark(dynamic_cast<MinorHealEvent*>(e), Heal);
    mark(dynamic_cast<MinorProtectedEvent*>(e), Protected);
    return r;
}

void ActionEventHandler::callEvent(Event* target, bool after) {
    if (!target) return;
    std::lock_guard<std::recursive_mutex> lk(m_);
    const Route r = routeOf(target);
    if (r.minor) {
        // Tested once per phase: a card that leaves the board during the walk is still reported to
        // the remaining listeners, but a later after phase is dropped.
        Minor* subject = static_cast<MinorEvent*>(target)->getMinor();
        if (!subject || subject->GetMinorStatus() != MinorStatus::ChessBoard) return;
    }
    if (r.lists & IntoBoard) walkAll(m_intoboard, *static_cast<MinorIntoBoardEvent*>(target), after);
    if (r.lists & FightFinish) walkAll(m_fightfinish, *static_cast<FightFinishEvent*>(target), after);
    if (r.lists & FightStart) walkAll(m_fightstart, *static_cast<FightStartEvent*>(target), after);
    if (r.lists & Action) walkAll(m_action, *static_cast<MinorActionEvent*>(target), after);
    if (r.lists & ActionFinish) walkAll(m_actionfinish, *static_cast<MinorActionFinishEvent*>(target), after);
    if (r.lists & Damaged) {
        auto* e = static_cast<MinorDamagedEvent*>(target);
        auto* byMinor = r.lists & DamagedByMinor ? static_cast<MinorDamagedByMinorEvent*>(target) : nullptr;
        const int high = after ? 0 : 5;
        // Both lists share one priority loop: at 5 the by-minor listeners, then the general ones,
        // then both at 4. Two separate walks would put a by-minor listener of priority 1 ahead of
        // a general one of priority 5.
        for (int p = high; p > high - 5; --p) {
            if (byMinor) walk(m_damagedbyMinor, *byMinor, p);
            walk(m_damaged, *e, p);
        }
    }
    if (r.lists & Death) walkAll(m_death, *static_cast<MinorDeathEvent*>(target), after);
    if (r.lists & Heal) walkAll(m_heal, *static_cast<MinorHealEvent*>(target), after);
    if (r.lists & Protected) walkAll(m_protected, *static_cast<MinorProtectedEvent*>(target), after);
}

}  // namespace server
