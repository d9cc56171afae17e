#pragma once
// A shared mutable value for closures that wait on one another.

template <class T>
class Box {
  public:
    explicit Box(T v) : value(std::move(v)) {}
    T value;
};
