#pragma once
// One process-wide instance per manager class, created on first use under a lock.

#include <memory>
#include <mutex>
#include <vector>

template <class T>
class Singleton {
public:
    // The one instance; created with T's parameterless constructor on first use.
    static T& Instance() {
        std::lock_guard<std::recursive_mutex> lk(mutex());
        if (!slot()) slot() = std::make_unique<T>();
        return *slot();
    }
    // Creates the instance when there is none and answers whether it did.
    static bool Init() {
        std::lock_guard<std::recursive_mutex> lk(mutex());
        if (slot()) return false;
        slot() = std::make_unique<T>();
        return true;
    }
    // Replaces the instance with a fresh one. The old one is kept alive (not freed), since other
    // code may still hold references to it.
    static void Reset() {
        std::lock_guard<std::recursive_mutex> lk(mutex());
        if (slot()) retired().push_back(std::move(slot()));
        slot() = std::make_unique<T>();
    }
    static bool Exists() {
        std::lock_guard<std::recursive_mutex> lk(mutex());
        return slot() != nullptr;
    }

protected:
    Singleton() = default;

private:
    // Recursive: a constructor may reach other singletons, or log, which reaches this one again.
    static std::recursive_mutex& mutex() {
        static std::recursive_mutex m;
        return m;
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
