#pragma once
// The battle event bus of one match. Holds (does not own) one ordered listener list per event class;
// owners unregister their listeners when they are disabled or destroyed.

#include <mutex>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "server/ActionEvents.h"
#include "server/ActionListener.h"

namespace server {

class ActionEventHandler {
  public:
    // Appends the listener to T's list (a listener may be registered more than once). A class
    // listening to several event types names the one meant: registerEvent<FightStartEvent>(this).
    template <class T>
    void registerEvent(ActionListener<T>* listener) {
        std::lock_guard<std::recursive_mutex> lk(m_);
        listFor<T>().push_back(listener);
    }
    // Removes the first registration of the listener; one that is not there is ignored.
    template <class T>
    void unregisterEvent(ActionListener<T>* listener) {
        std::lock_guard<std::recursive_mutex> lk(m_);
        auto& l = listFor<T>();
        for (auto it = l.begin(); it != l.end(); ++it) {
            if (*it == listener) {
                l.erase(it);
                return;
            }
        }
    }
    void unregisterAll();

    // Dispatches one event: after = false for the before phase (5..1), true for the after phase
    // (0..-4). A card event whose subject is not on the board reaches nobody. Listener failures
    // propagate to the raiser.
    void callEvent(Event* target, bool after);
    void callEvent(Event& target, bool after) { callEvent(&target, after); }

    // Number of registrations of T's list (for checks and tests).
    template <class T>
    size_t count() {
        std::lock_guard<std::recursive_mutex> lk(m_);
        return listFor<T>().size();
    }

  private:
    template <class T>
    std::vector<ActionListener<T>*>& listFor() {
        if constexpr (std::is_same_v<T, MinorIntoBoardEvent>)
            return m_intoboard;
        else if constexpr (std::is_same_v<T, FightFinishEvent>)
            return m_fightfinish;
        else if constexpr (std::is_same_v<T, FightStartEvent>)
            return m_fightstart;
        else if constexpr (std::is_same_v<T, MinorActionEvent>)
            return m_action;
        else if constexpr (std::is_same_v<T, MinorActionFinishEvent>)
            return m_actionfinish;
        else if constexpr (std::is_same_v<T, MinorDamagedEvent>)
            return m_damaged;
        else if constexpr (std::is_same_v<T, MinorDamagedByMinorEvent>)
            return m_damagedbyMinor;
        else if constexpr (std::is_same_v<T, MinorDeathEvent>)
            return m_death;
        else if constexpr (std::is_same_v<T, MinorProtectedEvent>)
            return m_protected;
        else {
            static_assert(std::is_same_v<T, MinorHealEvent>, "not a battle event class");
            return m_heal;
        }
    }

    // The lists an event class reaches, and whether its events are about one card.
    enum : unsigned {
        IntoBoard = 1u << 0,
        FightFinish = 1u << 1,
        FightStart = 1u << 2,
        Action = 1u << 3,
        ActionFinish = 1u << 4,
        Damaged = 1u << 5,
        DamagedByMinor = 1u << 6,
        Death = 1u << 7,
        Heal = 1u << 8,
        Protected = 1u << 9,
    };
    struct Route {
        bool minor = false;
        unsigned lists = 0;
    };
    Route routeOf(Event* e);

    template <class T>
    void walk(std::vector<ActionListener<T>*>& list, T& e, int p);
    template <class T>
    void walkAll(std::vector<ActionListener<T>*>& list, T& e, bool after);

    std::recursive_mutex m_;
    std::unordered_map<std::type_index, Route> routes_;
    std::vector<ActionListener<MinorIntoBoardEvent>*> m_intoboard;
    std::vector<ActionListener<FightFinishEvent>*> m_fightfinish;
    std::vector<ActionListener<FightStartEvent>*> m_fightstart;
    std::vector<ActionListener<MinorActionEvent>*> m_action;
    std::vector<ActionListener<MinorActionFinishEvent>*> m_actionfinish;
    std::vector<ActionListener<MinorDamagedEvent>*> m_damaged;
    std::vector<ActionListener<MinorDamagedByMinorEvent>*> m_damagedbyMinor;
    std::vector<ActionListener<MinorDeathEvent>*> m_death;
    std::vector<ActionListener<MinorProtectedEvent>*> m_protected;
    std::vector<ActionListener<MinorHealEvent>*> m_heal;
};

}  // namespace server
