#pragma once
// An ordered list of callbacks that is never changed in place: adding or removing builds a new list
// and swaps it in, so a dispatch that is running keeps the list it started with and changes take
// effect from the next dispatch. The swap itself is the only thing under the list's short lock;
// no callback ever runs under it, so callbacks may add and remove entries freely.

#include <memory>
#include <mutex>
#include <vector>

#include "core/Delegate.h"

template <class... Args>
class CallbackList {
  public:
    using List = std::vector<Delegate<Args...>>;

    CallbackList() : list_(std::make_shared<const List>()) {}

    void add(Delegate<Args...> d) {
        if (!d) return;
        std::lock_guard<std::mutex> lk(m_);
        auto next = std::make_shared<List>(*list_);
        next->push_back(std::move(d));
        list_ = std::move(next);
    }

    // Removes the last entry equal to d; an absent one changes nothing.
    void remove(const Delegate<Args...>& d) {
        if (!d) return;
        std::lock_guard<std::mutex> lk(m_);
        size_t i = list_->size();
        while (i > 0 && !((*list_)[i - 1] == d)) --i;
        if (i == 0) return;
        auto next = std::make_shared<List>(*list_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i - 1));
        list_ = std::move(next);
    }

    std::shared_ptr<const List> snapshot() const {
        std::lock_guard<std::mutex> lk(m_);
        return list_;
    }
    size_t size() const { return snapshot()->size(); }
    bool contains(const Delegate<Args...>& d) const {
        auto cur = snapshot();
        for (const auto& e : *cur)
            if (e == d) return true;
        return false;
    }

    // Runs every entry of the current list in order; a throw ends the pass and reaches the caller.
    template <class... CallArgs>
    void invoke(CallArgs&&... a) const {
        auto cur = snapshot();
        for (const auto& e : *cur) e(a...);
    }

  private:
    mutable std::mutex m_;
    std::shared_ptr<const List> list_;
};
