#pragma once
// A type-erased event argument with value equality: what a spectator of the event bus receives.
// Holds any copyable value (an int, a std::string, a message, an Action, a pointer to an object);
// two arguments are equal when they hold the same type and equal values (by the type's operator==,
// or, for a type without one, only when they are the same stored object).

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

class EventArg {
  public:
    // No value: what an event without argument carries.
    EventArg() = default;

    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, EventArg>) static EventArg of(T&& v) {
        EventArg a;
        a.h_ = std::make_shared<const Holder<Stored<T>>>(Stored<T>(std::forward<T>(v)));
        return a;
    }

    bool hasValue() const { return h_ != nullptr; }
    std::type_index type() const { return h_ ? h_->type() : std::type_index(typeid(void)); }

    // The value when it is of type T, else null.
    template <class T>
    const T* get() const {
        if (!h_ || h_->type() != std::type_index(typeid(T))) return nullptr;
        return &static_cast<const Holder<T>*>(h_.get())->value;
    }
    template <class T>
    bool is() const {
        return get<T>() != nullptr;
    }

    bool operator==(const EventArg& o) const {
        if (!h_ || !o.h_) return !h_ && !o.h_;
        return h_ == o.h_ || h_->equals(*o.h_);
    }
    bool operator!=(const EventArg& o) const { return !(*this == o); }

  private:
    // Text literals are kept as std::string.
    template <class T>
    using Stored = std::conditional_t<std::is_same_v<std::decay_t<T>, const char*> ||
                                          std::is_same_v<std::decay_t<T>, char*>,
                                      std::string, std::decay_t<T>>;

    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual std::type_index type() const = 0;
        virtual bool equals(const HolderBase& o) const = 0;
    };
    template <class T>
    struct Holder final : HolderBase {
        explicit Holder(T v) : value(std::move(v)) {}
        std::type_index type() const override { return std::type_index(typeid(T)); }
        bool equals(const HolderBase& o) const override {
            if (o.type() != type()) return false;
            if constexpr (std::equality_comparable<T>)
                return value == static_cast<const Holder&>(o).value;
            else
                return this == &o;
        }
        T value;
    };

    std::shared_ptr<const HolderBase> h_;
};
