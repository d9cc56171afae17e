#pragma once
// The application's publish and subscribe bus. An event is an int id (the hash of its registered
// dotted name); its listeners take no argument or one argument of one type, fixed by the first
// listener added for the id. Whoever fires an event runs its listeners at once on its own thread,
// outside the bus's lock, so listeners may add or remove listeners and fire further events.
// After every firing the spectators are told (id, argument), except for SPECTATOR itself.
//
//   auto& bus = EventCenter::Instance();
//   bus.AddEventListener<int>(EventCenter::USERINFO_EVENT::CoinChange, {this, &InfoBar::onCoin});
//   bus.EventTrigger(EventCenter::USERINFO_EVENT::CoinChange, 100);
//   bus.RemoveEventListener<int>(EventCenter::USERINFO_EVENT::CoinChange, {this, &InfoBar::onCoin});
//
// A listener that throws (or a firing of another kind than the listeners of its id) is logged as a
// warning; the listeners after it do not run for that firing; the spectators are still told.

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/CallbackList.h"
#include "core/Delegate.h"
#include "core/EventArg.h"
#include "core/Singleton.h"

// The id of a registered event name (32-bit FNV-1a: the same in every run and on every platform).
constexpr int EventId(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Marker base of a listener record.
struct IEventInfo {
    virtual ~IEventInfo() = default;
};

// The listeners of one id: a do-nothing first entry, then the listeners in the order they were added.
// A firing runs the list as it was when the firing took it.
template <class... Args>
struct EventInfo final : IEventInfo {
    using List = typename CallbackList<Args...>::List;
    EventInfo() {
        actions.add(Delegate<Args...>([](Args...) {}));
    }
    CallbackList<Args...> actions;
};

class EventCenter : public Singleton<EventCenter> {
  public:
    struct GAME_EVENT {
        static constexpr int OpenCardDetail = EventId("GameEvent.OpenCardDetail");
        static constexpr int RecieveMessage = EventId("GameEvent.RecieveMessage");
        static constexpr int MinorDie = EventId("GameEvent.MinorDie");
        static constexpr int MyMinorDamagedByMinor = EventId("GameEvent.MyMinorDamagedByMinor");
        static constexpr int EnemyMinorDamagedByMinor = EventId("GameEvent.EnemyMinorDamagedByMinor");
        static constexpr int MyMinorHealed = EventId("GameEvent.MyMinorHealed");
        static constexpr int MyMinorUseSkill = EventId("GameEvent.MyMinorUseSkill");
        static constexpr int GameEnd = EventId("GameEvent.GameEnd");
        static constexpr int GameStart = EventId("GameEvent.GameStart");
        static constexpr int ChooseOneMinor = EventId("GameEvent.ChooseOneMinor");
        static constexpr int ChooseOneSkill = EventId("GameEvent.ChooseOneThing");
        static constexpr int ChooseEnd = EventId("GameEvent.ChooseEnd");
    };
    struct MULPLAY_EVENT {
        static constexpr int ConnectStart = EventId("GameEvent.ConnectStart");
        static constexpr int ConnectSuccess = EventId("GameEvent.ConnectSuccess");
        static constexpr int ConnectionLost = EventId("GameEvent.ConnectionLost");
    };
    struct USERINFO_EVENT {
        static constexpr int CoinChange = EventId("EconomyEvent.CoinChange");
        static constexpr int ExpChange = EventId("EconomyEvent.ExpChange");
        static constexpr int AchievePointChange = EventId("EconomyEvent.AchievePointChange");
        static constexpr int GetAchievement = EventId("EconomyEvent.GetAchievement");
        static constexpr int GetMinor = EventId("EconomyEvent.GetMinor");
        static constexpr int GetSkill = EventId("EconomyEvent.GetSkill");
        static constexpr int FinishLevel = EventId("LevelEvent.FinishLevel");
        static constexpr int StartLevel = EventId("MenuEvent.LevelStart");
    };
    struct UI_EVENT {
        static constexpr int JumpReading = EventId("MenuEvent.JumpRead");
        static constexpr int SettingsChange = EventId("MenuEvent.SettingsChange");
        static constexpr int OnWindowShow = EventId("MenuEvent.OnWindowShow");
        static constexpr int OnWindowHide = EventId("MenuEvent.OnWindowHide");
    };
    struct SCENE_EVENT {
        static constexpr int MakeTransition = EventId("MenuEvent.MakeTransition");  // argument: an Action
    };
    struct DECKEDIT_EVENT {
        static constexpr int FilterChange = EventId("MenuEvent.FilterChange");
    };
    static constexpr int SPECTATOR = EventId("Event.Spectator");

    using Listener = Delegate<>;
    template <class T>
    using Listener1 = Delegate<T>;
    using Spectator = Delegate<int, const EventArg&>;

    // The value type an argument is fired and heard as (a text literal is a std::string).
    template <class T>
    using ArgType = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                           std::is_same_v<std::decay_t<T>, char*>,
                                       std::string, std::decay_t<T>>;

    EventCenter() = default;

    // Adds a listener. Answers false, logs an error and adds nothing when the id already has
    // listeners of another kind (or the callback is empty).
    bool AddEventListener(int name, Listener callback) { return add<>(name, std::move(callback)); }
    template <class T>
    bool AddEventListener(int name, Listener1<T> callback) {
        return add<T>(name, std::move(callback));
    }
    bool AddEventListener(std::string_view name, Listener callback) {
        return AddEventListener(EventId(name), std::move(callback));
    }
    template <class T>
    bool AddEventListener(std::string_view name, Listener1<T> callback) {
        return AddEventListener<T>(EventId(name), std::move(callback));
    }

    // Removes the last listener equal to the callback (same target and same operation). An empty
    // callback, an id without record or a record of another kind changes nothing.
    void RemoveEventListener(int name, const Listener& callback) { remove<>(name, callback); }
    template <class T>
    void RemoveEventListener(int name, const Listener1<T>& callback) {
        remove<T>(name, callback);
    }

    void EventTrigger(int name);
    template <class T>
    void EventTrigger(int name, const T& info) {
        using V = ArgType<T>;
        V value(info);
        std::shared_ptr<const typename EventInfo<V>::List> list;
        const bool found = snapshot<V>(name, list);
        try {
            if (found && !list) throwKindMismatch(name);
            if (list)
                for (const auto& d : *list) d(value);
        } catch (const std::exception& e) {
            warnFailure(e.what());
        } catch (...) {
            warnFailure("unknown exception");
        }
        tellSpectators(name, EventArg::of(std::move(value)));
    }

    // Spectators hear every firing (id, argument); there is no way to remove one.
    void AddSpectator(Spectator callback);
    // Drops every listener record, the spectators' included.
    void Clear();

    // The warning text that starts every failed firing's line.
    static constexpr const char* kTriggerFailure = "在触发事件时出现异常: ";

  private:
    template <class... A>
    bool add(int name, Delegate<A...> callback) {
        if (!callback) return false;
        {
            std::lock_guard<std::mutex> lk(m_);
            auto& slot = eventDic_[name];
            if (!slot) slot = std::make_shared<EventInfo<A...>>();
            if (auto* rec = dynamic_cast<EventInfo<A...>*>(slot.get())) {
                rec->actions.add(std::move(callback));
                return true;
            }
        }
        refuseKind(name);
        return false;
    }

    template <class... A>
    void remove(int name, const Delegate<A...>& callback) {
        std::lock_guard<std::mutex> lk(m_);
        auto it = eventDic_.find(name);
        if (it == eventDic_.end()) return;
        if (auto* rec = dynamic_cast<EventInfo<A...>*>(it->second.get())) rec->actions.remove(callback);
    }

    // Takes the current list of an id under the lock. Answers whether the id has a record; `list`
    // stays null when the record is of another kind.
    template <class... A>
    bool snapshot(int name, std::shared_ptr<const typename EventInfo<A...>::List>& list) {
        std::lock_guard<std::mutex> lk(m_);
        auto it = eventDic_.find(name);
        if (it == eventDic_.end()) return false;
        if (auto* rec = dynamic_cast<EventInfo<A...>*>(it->second.get())) list = rec->actions.snapshot();
        return true;
    }

    [[noreturn]] static void throwKindMismatch(int name);
    static void warnFailure(const char* what);
    static void refuseKind(int name);
    void tellSpectators(int name, const EventArg& arg);

    std::mutex m_;
    std::map<int, std::shared_ptr<IEventInfo>> eventDic_;
};
