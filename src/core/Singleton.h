#pragma once
// One process-wide instance per manager class, created on first use under a lock and kept for the
// whole run. A manager derives from Singleton<Manager> and has a public parameterless constructor.

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

template <class T>
class Singleton {
  public:
    // The one instance; created with T's parameterless constructor on first use.
    static T& Instance() {
        if (T* p = ptr().load(std::memory_order_acquire)) return *p;
        std::lock_guard<std::recursive_mutex> lk(mutex());
        if (!slot()) create();
        return *slot();
    }
    // Creates the instance when there is none and answers whether it did.
    static bool Init() {
        std::lock_guard<std::recursive_mutex> lk(mutex());
        if (slot()) return false;
        create();
        return true;
    }
    // Replaces the instance with a fresh one. The old one is kept alive (not freed), since other
    // code may still hold references to it.
    static void Reset() {
        std::lock_guard<std::recursive_mutex> lk(mutex());
        if (slot()) retired().push_back(std::move(slot()));
        create();
    }
    static bool Exists() { return ptr().load(std::memory_order_acquire) != nullptr; }

  protected:
    Singleton() = default;

  private:
    // Under the lock. A constructor that reaches its own Instance would make a second one.
    static void create() {
        static bool creating = false;
        if (creating) throw std::logic_error("a manager's constructor asked for its own instance");
        creating = true;
        try {
            slot() = std::make_unique<T>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
        ptr().store(slot().get(), std::memory_order_release);
    }
    // Recursive: a constructor may reach other singletons, or log, which reaches this one again.
    static std::recursive_mutex& mutex() {
        static std::recursive_mutex m;
        return m;
    }
    static std::atomic<T*>& ptr() {
        static std::atomic<T*> p{nullptr};
        return p;
    }
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T>* s = new std::unique_ptr<T>();  // never freed: managers live for the run
        return *s;
    }
    static std::vector<std::unique_ptr<T>>& retired() {
        static auto* r = new std::vector<std::unique_ptr<T>>();
        return *r;
    }
};
