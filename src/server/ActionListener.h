#pragma once
// A listener of battle events of type T. Priorities 5..1 run before the event takes effect,
// 0..-4 after it; any other value is never called. A class that listens to several event types
// implements ActionListener<T> once per type and one piority() for all of them.

namespace server {

template <class T>
class ActionListener {
  public:
    virtual ~ActionListener() = default;
    virtual void onEventCallBack(T& event) = 0;
    virtual int piority() const = 0;
};

}  // namespace server
