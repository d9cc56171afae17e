#pragma once
// A callback that can be compared, so it can be removed again from the list it was added to.
//
// Two delegates are equal when they have the same target and the same operation:
//   Delegate<int> d(this, &Foo::onCoin);          // bound member: equal to any other (this, &Foo::onCoin)
//   Delegate<> f(&freeFunction);                  // free function: equal to any other &freeFunction
//   Delegate<int> l([](int) {});                  // anything else: a fresh token; only its copies are equal
//   Delegate<int> k = Delegate<int>::keyed(this, "coin", [this](int c) {...});
//                                                 // a lambda under a key of the caller's: equal to any
//                                                 // other delegate made with the same (target, key)
// A default-made delegate is empty; calling it does nothing.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace delegate_detail {
// Identity of a callback. `kind` tells the forms apart, `target` is the object (or null), `op` the
// operation's bytes (member or free function pointer, a key text, or a token number).
struct DelegateKey {
    enum Kind : uint8_t { None, Member, Function, Keyed, Token };
    Kind kind = None;
    const void* target = nullptr;
    std::type_index type = std::type_index(typeid(void));
    std::string op;

    bool operator==(const DelegateKey& o) const {
        return kind == o.kind && target == o.target && type == o.type && op == o.op;
    }
};

template <class P>
std::string pointerBytes(P p) {
    std::string s(sizeof(P), '\0');
    std::memcpy(s.data(), &p, sizeof(P));
    return s;
}

inline uint64_t nextDelegateToken() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace delegate_detail

template <class... Args>
class Delegate {
  public:
    using Function = std::function<void(Args...)>;

    Delegate() = default;

    // A member function bound to its object (the object may be of a class derived from T's).
    template <class O, class T, class R, class... P>
    requires(std::is_base_of_v<T, O>&& std::is_invocable_v<R (T::*)(P...), O*, Args...>)
        Delegate(O* obj, R (T::*method)(P...)) {
        if (!obj || !method) return;
        T* self = obj;
        fn_ = std::make_shared<const Function>(
            [self, method](Args... a) { (self->*method)(std::forward<Args>(a)...); });
        key_ = {delegate_detail::DelegateKey::Member, self, std::type_index(typeid(method)),
                delegate_detail::pointerBytes(method)};
    }
    template <class O, class T, class R, class... P>
    requires(std::is_base_of_v<T, O>&& std::is_invocable_v<R (T::*)(P...) const, const O*, Args...>)
        Delegate(const O* obj, R (T::*method)(P...) const) {
        if (!obj || !method) return;
        const T* self = obj;
        fn_ = std::make_shared<const Function>(
            [self, method](Args... a) { (self->*method)(std::forward<Args>(a)...); });
        key_ = {delegate_detail::DelegateKey::Member, self, std::type_index(typeid(method)),
                delegate_detail::pointerBytes(method)};
    }

    // A free (or static member) function.
    template <class R>
    Delegate(R (*f)(Args...)) {  // NOLINT: implicit on purpose
        if (!f) return;
        fn_ = std::make_shared<const Function>([f](Args... a) { f(std::forward<Args>(a)...); });
        key_ = {delegate_detail::DelegateKey::Function, nullptr, std::type_index(typeid(f)),
                delegate_detail::pointerBytes(f)};
    }

    // Any other callable: it gets a token of its own, shared only by the copies of this delegate.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<F&, Args...>) Delegate(F&& f) {  // NOLINT: implicit on purpose
        if constexpr (std::is_constructible_v<bool, const std::decay_t<F>&>) {
            if (!static_cast<bool>(f)) return;  // an empty std::function stays empty
        }
        fn_ = std::make_shared<const Function>(std::forward<F>(f));
        key_ = {delegate_detail::DelegateKey::Token, nullptr, std::type_index(typeid(void)),
                std::to_string(delegate_detail::nextDelegateToken())};
    }

    // A callable under the caller's own (target, key): delegates made with the same pair are equal,
    // so the caller can remove it later by making the key again.
    template <class F>
    static Delegate keyed(const void* target, std::string_view key, F&& f) {
        Delegate d;
        d.fn_ = std::make_shared<const Function>(std::forward<F>(f));
        d.key_ = {delegate_detail::DelegateKey::Keyed, target, std::type_index(typeid(void)),
                  std::string(key)};
        return d;
    }

    explicit operator bool() const { return fn_ != nullptr; }
    bool empty() const { return fn_ == nullptr; }

    template <class... CallArgs>
    void operator()(CallArgs&&... a) const {
        if (fn_) (*fn_)(std::forward<CallArgs>(a)...);
    }

    bool operator==(const Delegate& o) const { return key_ == o.key_; }
    bool operator!=(const Delegate& o) const { return !(*this == o); }

    // The object a bound or keyed delegate belongs to (null for the other forms).
    const void* target() const { return key_.target; }

  private:
    std::shared_ptr<const Function> fn_;
    delegate_detail::DelegateKey key_;
};

using Action = Delegate<>;
