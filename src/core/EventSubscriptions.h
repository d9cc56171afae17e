#pragma once
// Listeners of the event bus that an object adds together and removes together (a window that
// listens from its creation to its destruction):
//
//   subs_.add<int>(EventCenter::USERINFO_EVENT::CoinChange, {this, &InfoBar::onCoin});
//   subs_.add(EventCenter::UI_EVENT::JumpReading, {this, &Reader::onSkip});   // no argument
//   ...
//   subs_.clear();  // removes every listener added since the last clear

#include <functional>
#include <vector>

#include "core/EventCenter.h"

class EventSubscriptions {
  public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { clear(); }

    // Adds the listener; answers false (and keeps nothing) when the bus refused it.
    template <class T>
    bool add(int id, EventCenter::Listener1<T> callback) {
        if (!EventCenter::Instance().AddEventListener<T>(id, callback)) return false;
        removers_.push_back([id, callback] { EventCenter::Instance().RemoveEventListener<T>(id, callback); });
        return true;
    }
    bool add(int id, EventCenter::Listener callback) {
        if (!EventCenter::Instance().AddEventListener(id, callback)) return false;
        removers_.push_back([id, callback] { EventCenter::Instance().RemoveEventListener(id, callback); });
        return true;
    }
    void clear() {
        for (auto& r : removers_) r();
        removers_.clear();
    }
    bool empty() const { return removers_.empty(); }

  private:
    std::vector<std::function<void()>> removers_;
};
