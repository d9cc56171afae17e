#pragma once
// Plain listeners tests put on a match's bus to stand for other rules (a stun, a revival, a shield).

#include <functional>

#include "server/ActionEventHandler.h"
#include "server/GameController.h"

namespace cardtest {

// Calls a function on every event of type T at a priority, while it lives.
template <class T>
class OnEvent final : public server::ActionListener<T> {
  public:
    OnEvent(server::GameController* g, int piority, std::function<void(T&)> f)
        : g_(g), p_(piority), f_(std::move(f)) {
        g_->handler->registerEvent<T>(this);
    }
    ~OnEvent() override { g_->handler->unregisterEvent<T>(this); }
    OnEvent(const OnEvent&) = delete;
    OnEvent& operator=(const OnEvent&) = delete;
    void onEventCallBack(T& e) override { f_(e); }
    int piority() const override { return p_; }

  private:
    server::GameController* g_;
    int p_;
    std::function<void(T&)> f_;
};

}  // namespace cardtest
