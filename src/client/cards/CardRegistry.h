#pragma once
// The display card classes by class name (the card's simple name), filled in one place
// (registerClientCards). Read-only once made, so any thread may look a class up. The same classes are
// components of the engine (registerComponents), so a template may name them and a clone copies them.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "client/Minor.h"

namespace engine {
class ComponentRegistry;
}

namespace client {

class CardRegistry {
  public:
    template <class T>
    void add(const std::string& className) {
        entries_[className] = {T::kId, typeid(T), [] { return std::unique_ptr<Minor>(new T()); }};
    }
    // A new component of the class, or none.
    std::unique_ptr<Minor> create(const std::string& className) const;
    std::vector<std::pair<std::string, int>> classes() const;
    // Adds every class to an engine component registry under its name.
    void registerComponents(engine::ComponentRegistry& r) const;

    static const CardRegistry& game();

  private:
    struct Entry {
        int id = 0;
        std::type_index type = typeid(void);
        std::unique_ptr<Minor> (*make)() = nullptr;
    };
    std::map<std::string, Entry> entries_;
};

void registerClientCards(CardRegistry& r);

}  // namespace client
