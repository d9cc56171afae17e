/*
 * Keeps one factory per class name and makes new cards from them by name.
 */
#include "server/CardRegistry.h"

#include "server/Minor.h"

namespace server {

CardRegistry& CardRegistry::add(const std::string& name, Factory f) {
    // Adding a name again replaces its earlier factory.
    factories_[name] = std::move(f);
    return *this;
}

std::unique_ptr<Minor> CardRegistry::create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto card = it->second();
    // A factory may itself give none, which is passed on.
    if (card) card->setClassName(name);
    return card;
}

std::vector<std::string> CardRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

}  // namespace server
