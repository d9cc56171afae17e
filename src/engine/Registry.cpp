/*
 * Maps names to factories and classes to names, so that create builds a component by name and
 * nameOf finds the name of a given one.
 */
#include "engine/Registry.h"

#include "engine/EngineLog.h"

namespace engine {

void ComponentRegistry::addFactory(std::string name, std::type_index type, Factory f) {
    for (auto& [t, n] : names_)
        if (n == name && t != type) {
            EngineLog::warning("Component name " + name +
                               " registered again for another class; the new one counts");
            // The loop must stop after this: t and n belong to the erased entry.
            names_.erase(t);
            break;
        }
    names_[type] = name;
    factories_[std::move(name)] = std::move(f);
}

bool ComponentRegistry::has(std::string_view name) const {
    return factories_.find(name) != factories_.end();
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

std::string ComponentRegistry::nameOf(const Component& c) const {
    // typeid on this reference gives the object's actual class, not Component.
    auto it = names_.find(std::type_index(typeid(c)));
    return it == names_.end() ? std::string{} : it->second;
}

ComponentRegistry& components() {
    static ComponentRegistry r;
    // Runs once, on the first call, after r exists.
    static const bool filled = (registerEngineComponents(r), true);
    (void)filled;
    return r;
}

std::string Component::typeName() const {
    return components().nameOf(*this);
}

}  // namespace engine
