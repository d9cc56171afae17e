#pragma once
// The component registry: every component class that templates name, by class name. The engine's
// own components are registered when the registry is made; the game adds its behaviours in one
// place at start-up (tests add their own).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/Node.h"

namespace engine {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add(std::string name) {
        addFactory(std::move(name), typeid(T),
                   [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    void addFactory(std::string name, std::type_index type, Factory f);
    bool has(std::string_view name) const;
    // A new default component of that class, or none for an unknown name.
    std::unique_ptr<Component> create(std::string_view name) const;
    // The registered name of a component's class ("" when it is not registered).
    std::string nameOf(const Component& c) const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::type_index, std::string> names_;
};

// The process-wide registry, made with the engine's own components in it.
ComponentRegistry& components();
// Fills a registry with the engine's own components (done once for components()).
void registerEngineComponents(ComponentRegistry& r);

}  // namespace engine
