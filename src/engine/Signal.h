#pragma once
// A list of callbacks with removal by token. Calling walks a copy, so a callback may add or remove
// callbacks (or destroy the owner) while it runs; each call is an exception boundary.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace engine {

template <class... A>
class Signal {
  public:
    using Fn = std::function<void(A...)>;
    int add(Fn f) {
        list_.emplace_back(next_, std::move(f));
        return next_++;
    }
    void remove(int token) {
        std::erase_if(list_, [token](auto& p) { return p.first == token; });
    }
    void clear() { list_.clear(); }
    bool empty() const { return list_.empty(); }
    size_t size() const { return list_.size(); }
    void operator()(A... args) const {
        auto copy = list_;
        for (auto& [t, f] : copy) Engine::guard("listener", [&] { f(args...); });
    }

  private:
    std::vector<std::pair<int, Fn>> list_;
    int next_ = 1;
};

}  // namespace engine
